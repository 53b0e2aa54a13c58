#pragma once
// The raw-material return weighing ("Pesagem Retorno de Matéria-Prima") as
// the station opens it from its return button: made by this factory (the
// caller owns and shows it), so the station's hand-over of its ports does
// not depend on the return screen itself. Until the return screen is in the
// module the factory makes an empty dialog of that caption.

#include <functional>

class QDialog;
class QWidget;

std::function<QDialog *(QWidget *estacao)> &criaTelaRetornoMateriaPrima();
