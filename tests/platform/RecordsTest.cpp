/*
 * Checks the reading of loosely typed JSON, the writing and reading of forms, and the blanking of
 * secrets in log lines. Each test feeds text in and compares the results, mostly from tables of
 * cases.
 */
#include "platform/Fields.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "support/Testing.h"

TEST(Json, OnlyWholeObjectsAndArraysParse)
{
    for (const QByteArray text : {"", "null", "15", "<html>", R"({"code":200)", R"({"code":200} x)"})
        EXPECT_FALSE(Json::parse(text)) << text.data();
    // Nesting this deep is refused, just like text that is cut short; white space around a whole
    // object is fine.
    EXPECT_FALSE(Json::parse(QByteArray(100'000, '[')));
    EXPECT_TRUE(Json::parse(QByteArray(" {}\n")));
}

TEST(Json, AMemberOfAnyTypeReadsAsEveryType)
{
    // Text keeps the digits as sent: 9007199254740993 stays exact although the nearest double ends
    // in 2. Integers drop the fraction, so -2.50 gives -2, and become 0 outside the range of int.
    // A flag may be true where the integer is 0, as with 0.1 or "True".
    const struct {
        QByteArray member;
        QString text;
        double number;
        int integer;
        bool flag;
    } cases[] = {
        {"15", "15", 15, 15, true},
        {R"("15")", "15", 15, 15, true},
        {R"("-2.50")", "-2.50", -2.5, -2, true},
        {"0.1", "0.1", 0.1, 0, true},
        {"10000000", "10000000", 1e7, 10'000'000, true},
        {"9876543210", "9876543210", 9876543210, 0, true},
        {"9007199254740993", "9007199254740993", 9007199254740992.0, 0, true},
        {R"("0")", "0", 0, 0, false},
        {R"("nan")", "nan", 0, 0, false},
        {R"("1,000")", "1,000", 0, 0, false},
        {R"("True")", "True", 0, 0, true},
        {"true", "true", 0, 0, true},
        {"null", "", 0, 0, false},
        {"[1]", "", 0, 0, false},
    };
    for (const auto &[member, text, number, integer, flag] : cases) {
        SCOPED_TRACE(member.data());
        const Json json = Json::parse(QByteArray(R"({"m":)" + member + '}')).value();
        EXPECT_EQ(json.text("m"), text);
        EXPECT_EQ(json.number("m"), number);
        EXPECT_EQ(json.integer("m"), integer);
        EXPECT_EQ(json.flag("m"), flag);
        // A null member counts as missing, while an array is present even though it reads as empty
        // text.
        EXPECT_EQ(json.has("m"), member != "null");
    }
}

TEST(Json, ListsAndMissingMembersAreForgiving)
{
    const Json json = Json::parse(QByteArray(R"({"cards":["BP2",3,null],"users":"none"})")).value();
    // The null becomes an empty string, so the other cards keep their positions.
    EXPECT_EQ(json.texts("cards"), QStringList({"BP2", "3", ""}));
    EXPECT_TRUE(json["users"].items().isEmpty());
    EXPECT_EQ(json["no"]["such"].text("member"), "");
}

TEST(Fields, KeepTheirOrderAndEveryCharacter)
{
    const Fields fields{{"z", "a+b/c= &é"}, {"a", 2.5}, {"z", ""}};
    // Order and the repeated z are kept, a space becomes %20, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(toForm(fields), "z=a%2Bb%2Fc%3D%20%26%C3%A9&a=2.5&z=");
    EXPECT_EQ(fromForm(toForm(fields)), Fields({{"z", "a+b/c= &é"}, {"a", "2.5"}, {"z", ""}}));
    // Reading also accepts a plus as a space and skips a part without an equals sign.
    EXPECT_EQ(fromForm("name=a+b&junk"), Fields({{"name", "a b"}}));
    EXPECT_EQ(toJsonObject({{"z", "\"x\""}, {"a", 10}}), R"({"z":"\"x\"","a":10})");
}

TEST(Log, SecretsAreBlankedAndTheRestIsKept)
{
    // Covers numbers, escaped quotes, JSON inside a JSON string and values cut off before their
    // closing quote. The text around a secret has to stay as it was, and values of 3 million
    // characters must work too.
    const std::pair<QString, QString> cases[] = {
        {"mobile=9&password=p%26w&otp=1234&type=login", "mobile=9&password=***&otp=***&type=login"},
        {R"({"Token" : "a\"b","id":"7","otp":1234})", R"({"Token" : ***,"id":"7","otp":***})"},
        {R"({"new_password":"ends in \\","id":"7"})", R"({"new_password":***,"id":"7"})"},
        {R"("{\"token\":\"abc\",\"id\":\"7\"}")", R"("{\"token\":***,\"id\":\"7\"}")"},
        {R"("{\"password\":\"a\\\"b\",\"id\":7}")", R"("{\"password\":***,\"id\":7}")"},
        {R"({"adhar_card_no":"1111 2222","pan_no":"ABCDE")", R"({"adhar_card_no":***,"pan_no":***)"},
        {R"({"token":"cut sho)", R"({"token":***)"},
        {"profile_pic=" + QString(3'000'000, 'A') + "&id=7", "profile_pic=***&id=7"},
        {R"({"pan_img":")" + QString(3'000'000, 'A') + R"(","id":7})", R"({"pan_img":***,"id":7})"},
    };
    for (const auto &[line, blanked] : cases)
        EXPECT_EQ(Log::withoutSecrets(line).left(200).toStdString(), blanked.toStdString());
}
