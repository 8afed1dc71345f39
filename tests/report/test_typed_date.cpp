// A date as a person types it, in English and as the language in use writes
// its months; what is no real date names none.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "i18n/Translate.h"
#include "report/Dates.h"

namespace {

using engine::CivilDate;

struct Case {
  const char* typed;
  std::optional<CivilDate> date;
};

void Expect(const Case& c) {
  const std::optional<CivilDate> read = report::ReadTypedDate(c.typed);
  EXPECT_EQ(read.has_value(), c.date.has_value()) << c.typed;
  if (read && c.date) {
    EXPECT_EQ(read->year, c.date->year) << c.typed;
    EXPECT_EQ(read->month, c.date->month) << c.typed;
    EXPECT_EQ(read->day, c.date->day) << c.typed;
  }
}

TEST(TypedDate, TheWaysPeopleWriteADate) {
  const Case cases[] = {
      {"2031-03-15", CivilDate{2031, 3, 15}},
      {" 2031-3-5 ", CivilDate{2031, 3, 5}},
      {"15 Mar 2031", CivilDate{2031, 3, 15}},  // as the report writes it
      {"15 march 2031", CivilDate{2031, 3, 15}},
      {"March 15, 2031", CivilDate{2031, 3, 15}},
      {"15/3/2031", CivilDate{2031, 3, 15}},  // day first, as in India
      {"15.03.2031", CivilDate{2031, 3, 15}},
      {"29 Feb 2024", CivilDate{2024, 2, 29}},
      {"29 Feb 2023", std::nullopt},
      {"2031-02-30", std::nullopt},
      {"2031-13-01", std::nullopt},
      {"15 Marc 2031", std::nullopt},
      {"2031-03", std::nullopt},
      {"2031-03-15-1", std::nullopt},
      {"15 Mar 20310", std::nullopt},
      {"15 Mar 2031 12:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) Expect(c);
}

// With a language in place its month names are read too, and English still.
TEST(TypedDate, TheMonthsInTheLanguageInUse) {
  i18n::SetTranslator([](const char* context, const char* source) -> std::string {
    if (std::strcmp(context, "MonthAbbrev") == 0 && std::strcmp(source, "Mar") == 0) return "मार्च";
    if (std::strcmp(context, "Month") == 0 && std::strcmp(source, "March") == 0) return "मार्च";
    return source;
  });
  const Case cases[] = {
      {"15 मार्च 2031", CivilDate{2031, 3, 15}},
      {"15 Mar 2031", CivilDate{2031, 3, 15}},
      {"15 मार्च", std::nullopt},
  };
  for (const Case& c : cases) Expect(c);
  i18n::SetTranslator(nullptr);
}

}  // namespace
