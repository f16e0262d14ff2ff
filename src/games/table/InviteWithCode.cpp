#include "games/table/InviteWithCode.h"

#include "platform/Device.h"

namespace table {

InviteWithCode::InviteWithCode(Controller *owner, const QString &code) : Controller(owner)
{
    m_code = code;
}

void InviteWithCode::invite()
{
    // "/n" is the service's wording, not a line break.
    device().share("Check out this awesome app! " + *m_code +
                   "/nPlease download the game Via: " + configuration().baseUrl);
}

} // namespace table
