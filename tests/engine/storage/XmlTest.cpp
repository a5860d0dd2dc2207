/*
 * Writes an element tree and parses it back, with characters that need escaping in both text and
 * attributes, then checks that Parse refuses input that is not exactly one element.
 */
#include <gtest/gtest.h>

#include "engine/storage/Xml.h"

TEST(Xml, SurvivesARoundTrip) {
    const Xml note{.name = "note", .text = "<도> & 레", .attributes = {{"time", "1.5"}, {"who", "\"Ottu\""}}};
    const Xml read = Xml::Parse(Xml{.name = "song", .children = {note, {.name = "rest"}}}.ToString()).value();
    EXPECT_EQ(read.name, "song");
    EXPECT_EQ(read.children.size(), 2u);
    EXPECT_EQ(read.Child("note").text, note.text);
    EXPECT_EQ(read.Child("note").Attribute("who"), "\"Ottu\"");
    EXPECT_FALSE(read.Child("missing").Attribute("time"));
}

TEST(Xml, RefusesWhatIsNotOneWellFormedElement) {
    std::string opening, closing;
    // Well formed but 100,000 levels deep, so only its depth can be the reason for refusing it.
    for (int i = 0; i < 100'000; ++i) {
        opening += "<a>";
        closing += "</a>";
    }
    const std::string cases[] = {"", "words", "<a>", "<a></b>", "<a/><b/>", "<a/>words", opening + closing};
    for (const std::string& text : cases) EXPECT_FALSE(Xml::Parse(text)) << text.substr(0, 20);
}
