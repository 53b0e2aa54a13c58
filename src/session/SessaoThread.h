#pragma once

// What a worker thread (a label job) needs to run statements on a
// connection of its own beside the screens, which keep `Data_Base`.

#include "TField.h"

#include <QString>

// While it lives, the calling thread reads and writes its own copy of the
// module's formats (TFormatSettings::module()), taken when the work was
// created: later changes made by the screens do not reach it.
class TFormatSettingsThreadCopy {
public:
    explicit TFormatSettingsThreadCopy(const TFormatSettings &copia);
    ~TFormatSettingsThreadCopy();
    TFormatSettingsThreadCopy(const TFormatSettingsThreadCopy &) = delete;
    TFormatSettingsThreadCopy &operator=(const TFormatSettingsThreadCopy &) = delete;

private:
    TFormatSettings *m_anterior;
    TFormatSettings *m_copia;
};

// The connection alias is gone for good: the transaction and session facts
// the dataset layer kept for it are dropped.
void esquecerConexao(const QString &databaseName);
