#pragma once

#include "platform/Json.h"

#include <QObject>

// A chip plan that the shop offers.
struct PlanDetail {
    Q_GADGET
    Q_PROPERTY(QString planId MEMBER id)
    Q_PROPERTY(QString coin MEMBER coin)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString title MEMBER title)

public:
    QString id, coin, price, title;

    static PlanDetail read(const Json &json)
    {
        return {json.text("id"), json.text("coin"), json.text("price"), json.text("title")};
    }
    bool operator==(const PlanDetail &) const = default;
};

// The reply of a plan list.
struct PlanOutPuts {
    int code = 0;
    QList<PlanDetail> plans;

    static PlanOutPuts read(const Json &json)
    {
        return {json.integer("code"), json.list<PlanDetail>("PlanDetails")};
    }
};
