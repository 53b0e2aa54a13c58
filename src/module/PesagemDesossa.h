#pragma once

// The exports the ERP host calls, with C linkage. Calls return 0 when they
// worked; otherwise LibLastError() holds the reason (UTF-8 text, valid until
// the next call).
//
//   DBSync(ignored, connectionName, ignored)
//       connectionName: the name of the host's open Qt SQL connection
//       (QSqlDatabase registry of the process); the module runs every
//       statement on that very session.
//   Ex_F_PesagemDesossa(ignored, modal)
//   LibExit()

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*TDBSync)(void *, const char *, void *);
typedef int (*TEx_F_PesagemDesossa)(void *, bool);
typedef void (*TLibExit)(void);
typedef const char *(*TLibLastError)(void);

#ifndef ORVEX_HOST_SIDE
__attribute__((visibility("default"))) int DBSync(void *reserved, const char *handle, void *reserved2);
__attribute__((visibility("default"))) int Ex_F_PesagemDesossa(void *reserved, bool modal);
__attribute__((visibility("default"))) void LibExit(void);
__attribute__((visibility("default"))) const char *LibLastError(void);
#endif

#ifdef __cplusplus
}
#endif
