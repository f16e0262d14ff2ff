#include "account/profile/Form.h"

#include "app/InternetCheck.h"

namespace account {

Form::Form(Controller *owner, const FormRules &rules, QList<Document *> documents)
    : Uploader(owner), m_rules(rules), m_documents(std::move(documents))
{
    fillFromSession();
}

void Form::fillFromSession()
{
    QVariantMap inputs;
    for (const QString &key : m_rules.fields) {
        if (key != "user_id" && key != "token" && !document(key))
            inputs.insert(key, sessionValue(session(), key));
    }
    m_inputs = inputs;
    m_edited = false;
}

void Form::followSession()
{
    if (!m_edited)
        fillFromSession();
}

void Form::fillIfEmpty(const QString &key, const QString &saved)
{
    if (text(key).isEmpty())
        setInput(key, saved);
}

void Form::edit(const QString &key, const QString &text)
{
    setInput(key, text);
    m_edited = true;
}

void Form::submit()
{
    const auto isFilled = [this](const QString &key) {
        return document(key) ? document(key)->attached() : text(key).size() >= m_rules.shortest;
    };
    if (!std::ranges::all_of(m_rules.required, isFilled)) {
        report(m_rules.complaint, false);
        if (m_rules.complaintStays)
            clearStatusAfter(*m_rules.complaintStays);
        return;
    }

    Fields fields;
    for (const QString &key : m_rules.fields)
        fields.append({key, document(key) ? document(key)->value() : text(key)});
    send(fields).keep(); // the session takes what the server accepted, whether or not the panel is open
}

Document *Form::document(const QString &key) const
{
    const auto found = std::ranges::find(m_documents, key, &Document::key);
    return found == m_documents.end() ? nullptr : *found;
}

QString Form::text(const QString &key) const
{
    return m_inputs->value(key, sessionValue(session(), key)).toString();
}

void Form::setInput(const QString &key, const QString &text)
{
    QVariantMap inputs = *m_inputs;
    inputs.insert(key, text);
    m_inputs = inputs;
}

Routine Form::send(Fields fields)
{
    m_requests = *m_requests + 1;
    const auto reply = co_await upload(m_rules.path, fields);
    m_requests = *m_requests - 1;

    if (!reply)
        co_return clearStatusAfter(m_rules.lostReplyStays.value_or(m_rules.replyStays));
    if (m_rules.checksSession)
        services().internetCheck.checkInvalid(reply->code);
    const bool accepted = reply->code == ReplyCode::Ok;
    report(reply->message, accepted);
    if (accepted)
        accept(fields);
    clearStatusAfter(m_rules.replyStays, accepted ? 0s : m_rules.refusalBackgroundLingers);
}

void Form::accept(Fields fields)
{
    // The session holds a picture picked here by the name that the server gives it, which only the profile
    // tells; one on file it holds already.
    fields.removeIf([this](const Field &field) { return document(field.key); });
    if (std::ranges::any_of(m_documents, &Document::choosable))
        refreshSession().keep();
    keepInSession(session(), fields);
    for (const QString &key : m_rules.emptiedWhenAccepted) {
        if (Document *picture = document(key))
            picture->forget();
        else
            setInput(key, {});
    }
}

void Form::report(const QString &message, bool accepted)
{
    if (isViewClosed())
        return toast(message); // its panel has closed: the player learns it where they are now
    m_clearing.stop();
    m_accepted = accepted;
    m_status = message;
    m_statusShown = true;
}

void Form::clearStatusAfter(Seconds delay, Seconds backgroundLingers)
{
    if (isViewClosed())
        return;
    m_clearing.stop();
    m_clearing = clearStatus(delay, backgroundLingers);
}

Routine Form::clearStatus(Seconds delay, Seconds backgroundLingers)
{
    co_await wait(delay);
    m_status = QString();
    if (backgroundLingers > 0s)
        co_await wait(backgroundLingers);
    m_statusShown = false;
}

} // namespace account
