#pragma once

#include "app/Controller.h"

namespace table {

// Shares a private table's code through the phone's share sheet.
class InviteWithCode : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, code)

public:
    InviteWithCode(Controller *owner, const QString &code);

    void setCode(const QString &code) { m_code = code; }
    Q_INVOKABLE void invite();
};

} // namespace table
