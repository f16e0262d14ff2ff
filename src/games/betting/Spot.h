/*
 * Holds what QML shows for one bet spot; showAmounts() sets stake, total and label together, so
 * that they agree.
 */
#pragma once

#include "platform/Shown.h"

#include <QtQml/qqmlregistration.h>

namespace betting {

// What one bet spot shows.
class Spot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A round has its spots")
    SHOWN(int, stake)
    SHOWN(QString, total, "0")
    SHOWN(QString, label, "0")
    SHOWN(bool, lit)

public:
    using QObject::QObject;

    void showAmounts(int stake, const std::optional<QString> &total)
    {
        m_stake = stake;
        m_total = total.value_or("0");
        // A stake of 50 with a total of 300 reads "50 / 300", and without a total "50".
        m_label = QString::number(stake) + (total ? " / " + *total : QString());
    }

    void light(bool lit) { m_lit = lit; }
};

} // namespace betting
