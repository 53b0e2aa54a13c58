#pragma once

class TF_PesagemDesossaDetalhe;

// Writes to key `chave` of the key list the label layouts the station's
// order uses: the destination's layout (FpLayout), the layouts of the
// materials already weighed in the order and the line's deboning entry
// layout. Key 33 at the station's show, key 99 for the graphic packages.
void preencherLayoutsEmUso(TF_PesagemDesossaDetalhe &estacao, int chave);
