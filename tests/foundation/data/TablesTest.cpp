/*
 * Writes small resources into the test's content folder and compares what the CSV and XML readers
 * make of them. A CSV cell comes back as an int, a float or text, and rows are keyed by the
 * header. A resource that fails to load gives an empty result and one logged error.
 */
#include "foundation/data/CSVReader.h"
#include "foundation/data/XMLManager.h"
#include "support/EngineTest.h"

namespace {

class TablesTest : public EngineTest {
protected:
    std::vector<CSVReader::Row> Read(std::string_view text) {
        WriteContent("table.csv", text);
        return CSVReader::Read("table");
    }
};

TEST_F(TablesTest, CellsAreTypedAndUnescaped) {
    // 3000000000 does not fit an int and becomes a float, while "12 eggs" stays text because a
    // number must fill the whole cell.
    const std::pair<std::string, CSVReader::Value> cases[] = {
        {"-4", -4},           {" +12 ", 12},          {"1.5", 1.5f},  {"2e3", 2000.f},
        {"3000000000", 3e9f}, {"12 eggs", "12 eggs"}, {"nan", "nan"}, {"a\\nb", "a\nb"},
        {"a<c> b", "a, b"},   {"\"a, b\"", "a, b"},   {"", ""},
    };
    for (const auto& [cell, value] : cases) EXPECT_EQ(Read("key,value\nk," + cell).at(0).at("value"), value) << cell;
}

TEST_F(TablesTest, RowsComeFromLinesWithAFirstCell) {
    using Row = CSVReader::Row;
    // The 3 has no header and is dropped; the line with an empty first cell is skipped; the row of
    // 4 simply lacks b.
    EXPECT_THAT(Read("a,b\r\n1,2,3\n\r,skipped\r4\n\n5,6\n"),
                ElementsAre(Row{{"a", 1}, {"b", 2}}, Row{{"a", 4}}, Row{{"a", 5}, {"b", 6}}));
    EXPECT_THAT(Read("a,b"), IsEmpty());
    EXPECT_THAT(Read(""), IsEmpty());
}

TEST_F(TablesTest, AMissingOrMalformedResourceIsLoggedAndEmpty) {
    WriteContent("XML/good.xml", "<chart><note>3</note></chart>");
    WriteContent("XML/bad.xml", "<chart><note></chart>");
    EXPECT_EQ(XMLManager::instance()->LoadXML("good").Child("note").text, "3");
    EXPECT_EQ(XMLManager::instance()->LoadXML("bad").name, "");
    EXPECT_EQ(XMLManager::instance()->LoadXML("absent").name, "");
    EXPECT_THAT(CSVReader::Read("nowhere"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad"), HasSubstr("absent"), HasSubstr("nowhere")));
}

}  // namespace
