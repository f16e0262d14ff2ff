#pragma once

#include "games/betting/Round.h"

namespace headtail {

class HTManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(double, toss, 1.0)  // from the thumb, 0, to the table, 1
    SHOWN(QString, face, "0") // the side that the coin lands on; empty if the server named neither

public:
    explicit HTManager(const Services &services);

private:
    Routine reveal(betting::Status round) override;
    QString stripMark(const QString &winning) const override;
    Routine tossCoin(QString winning);
};

} // namespace headtail
