#pragma once

#include "app/Controller.h"

namespace lists {

inline const QString privateRummyPanel = "PrivateRummy";
inline const QString privateTeenPattiPanel = "PrivateTeenPatti";
inline const QString customTeenPattiPanel = "CustomTeenPatti";

// A panel that opens a table at a boot of the player's choice, between 1 and the wallet, or joins one by its
// code.
class OwnTablePanel : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, title)
    SHOWN(bool, takesCode)
    SHOWN(QString, chipsText)
    // All empty or 0 if the wallet is no number.
    SHOWN(int, boot)
    SHOWN(int, highestBoot)
    SHOWN(QString, minValue)
    SHOWN(QString, maxValue)
    SHOWN(QString, valueText)
    SHOWN(QStringList, limits)

public:
    Q_INVOKABLE void setBoot(int boot);
    Q_INVOKABLE void createTable() { create(); }
    Q_INVOKABLE void joinTable(const QString &code) { join(code); }

protected:
    struct Wording {
        QString title;
        QString bootPrefix;
        bool takesCode = true;
        bool showsLimits = false;
    };

    OwnTablePanel(const Services &services, Wording wording);

    virtual Routine create() = 0;
    virtual Routine join(QString /*code*/) { co_return; }

    // No reply, and nothing sent, without an access token.
    Task<Reply<Json>> postBoot(QString path);
    Task<Reply<Json>> postCode(QString path, QString code);
    // Codes 200 and 406 lead to the table; any other shows the server's message.
    bool enterUnlessRefused(const Reply<Json> &reply, const QString &scene);

private:
    const Wording m_wording;
};

class PrivateTableHandler final : public OwnTablePanel
{
public:
    explicit PrivateTableHandler(const Services &services);

private:
    Routine create() override;
    Routine join(QString code) override;
};

class TeenPattiPrivateHandler final : public OwnTablePanel
{
public:
    explicit TeenPattiPrivateHandler(const Services &services);

private:
    Routine create() override;
    Routine join(QString code) override;
};

class CustomTableTP final : public OwnTablePanel
{
public:
    explicit CustomTableTP(const Services &services);

private:
    Routine create() override;
};

} // namespace lists
