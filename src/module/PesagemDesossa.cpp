// Exports of the module, called by the ERP host.
extern "C" {
void DBSync(void *, void *, void *) {}
void Ex_F_PesagemDesossa(void *, bool) {}
void LibExit() {}
}
