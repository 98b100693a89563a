#include <gtest/gtest.h>

#include "data/gazetteer.h"
#include "support/fixtures.h"

using data::Gazetteer;
using data::SearchRequest;

namespace {

class SearchTest : public testing::Test {
 protected:
  SearchTest() {
    data::EditionSource edition = fixtures::Edition({{"Marlow", 10, 10},
                                                     {"Cobham", 20, 20},
                                                     {"Stow", 30, 30},
                                                     {"Tilbury", 40, 40},
                                                     {"Wenlow", 50, 50}});
    const auto set = [&](int place, const char* title, const char* body, int16_t year) {
      data::ViewSource& view = edition.places[static_cast<size_t>(place)].views[0];
      view.title = title;
      view.body = body;
      view.year = year;
    };
    set(0, "Castle walls", "The keep stands above the river.", 1900);
    set(1, "Church", "A castle-like tower of flint.", 1900);
    set(2, "Harbour", "Boats in the CASTLE basin.", 1950);
    set(3, "Fort", "Guns face the estuary.", 1900);
    set(4, "Mill", "Water wheel.", 1900);
    edition.places[0].views.push_back({"Castle gate", "A second view.", 1960, 0, 0, false, "0000"});
    EXPECT_TRUE(g_.UseTables(data::AssembleTables(edition)));
  }

  // Runs a search and lists the found places by name; "-1" for a rejected search.
  std::string Search(SearchRequest request) {
    const int count = g_.SearchCaptions(request);
    if (count < 0) return "-1";
    std::string names;
    for (int p = g_.FoundHead(); p != -1; p = g_.FoundNext(p))
      names += (names.empty() ? "" : " ") + g_.PlaceName(p).toStdString();
    EXPECT_EQ(count, static_cast<int>(std::count(names.begin(), names.end(), ' ') +
                                      (names.empty() ? 0 : 1)));
    return names;
  }

  Gazetteer g_;
};

SearchRequest Terms(std::string t1, std::string t2 = "", std::string t3 = "", std::string t4 = "") {
  SearchRequest request;
  request.terms = {std::move(t1), std::move(t2), std::move(t3), std::move(t4)};
  return request;
}

SearchRequest CaseSensitive(SearchRequest request) {
  request.caseSensitive = true;
  return request;
}

SearchRequest TitlesOnly(SearchRequest request) {
  request.titlesOnly = true;
  return request;
}

TEST_F(SearchTest, TermsGroupsAndOptions) {
  const std::pair<SearchRequest, const char*> cases[] = {
      {Terms("castle"), "Marlow Cobham Stow"},  // any mix of capitals, inside words
      {CaseSensitive(Terms("castle")), "Cobham"},
      {CaseSensitive(Terms("Castle")), "Marlow"},
      {Terms("low"), "Marlow Wenlow"},     // the end of a place name
      {Terms("", "", "river"), "Marlow"},  // group 2 alone
      {Terms("", "", "", "estuary"), "Tilbury"},
      {Terms("keep"), "Marlow"},
      {TitlesOnly(Terms("keep")), ""},      // only in a body
      {TitlesOnly(Terms("stow")), "Stow"},  // the place name is in every title
      {Terms("castle", "fort", "river", "estuary"), "Marlow Tilbury"},
      {Terms("fort", "", "castle"), ""},
      {Terms("  castle  "), "Marlow Cobham Stow"},  // spaces around a term are ignored
      {Terms("   ", " ", "", ""), "-1"},            // only spaces: nothing to search
      {Terms(""), "-1"},
  };
  for (const auto& [request, expected] : cases) {
    SCOPED_TRACE(request.terms[0] + "|" + request.terms[1] + "|" + request.terms[2] + "|" +
                 request.terms[3]);
    EXPECT_EQ(Search(request), expected);
  }
}

TEST_F(SearchTest, WithinTheSetTestsOnlyItsFoundViews) {
  SearchRequest within = Terms("castle");
  within.withinFoundSet = true;
  EXPECT_EQ(Search(within), "-1");  // no set yet

  ASSERT_EQ(g_.SelectByYears(1890, 1910), 4);  // Marlow's first view, Cobham, Tilbury, Wenlow
  const int generation = g_.FoundSetGeneration();
  EXPECT_EQ(Search(within), "Marlow Cobham");
  EXPECT_EQ(g_.FoundSetGeneration(), generation + 1);
  // Marlow's second view holds the word but was not in the timeline's set: not tested.
  EXPECT_TRUE(g_.FoundMark(g_.FirstViewOf(0)));
  EXPECT_FALSE(g_.FoundMark(g_.FirstViewOf(0) + 1));

  // A rejected search keeps the set; one that finds nothing empties it.
  EXPECT_EQ(Search(Terms(" ")), "-1");
  EXPECT_TRUE(g_.FoundSetExists());
  EXPECT_EQ(Search(Terms("nowhere")), "");
  EXPECT_FALSE(g_.FoundSetExists());
}

TEST_F(SearchTest, PreparesTheTermsInPlace) {
  SearchRequest request = Terms("  castle ", "", " Fort", "");
  g_.SearchCaptions(request);
  EXPECT_EQ(request.terms[0], "CASTLE");
  EXPECT_EQ(request.terms[2], "FORT");
  SearchRequest exact = CaseSensitive(Terms(" Castle"));
  g_.SearchCaptions(exact);
  EXPECT_EQ(exact.terms[0], "Castle");
}

}  // namespace
