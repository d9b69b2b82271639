// The four Sunni schools whose positions the rules know, and sets of them for the rows that hold
// for some schools only.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace nasibar {

enum class School : std::uint8_t { Hanafi, Maliki, Shafii, Hanbali };

inline constexpr std::size_t schoolCount = 4;

struct SchoolRow {
    School school;
    std::string_view name;        // as nasibar-report and the settings spell it
    std::string_view arabicName;  // as the windows and the document name it
};

inline constexpr std::array<SchoolRow, schoolCount> schoolCatalogue{{
    {School::Hanafi, "hanafi", "المذهب الحنفي"},
    {School::Maliki, "maliki", "المذهب المالكي"},
    {School::Shafii, "shafii", "المذهب الشافعي"},
    {School::Hanbali, "hanbali", "المذهب الحنبلي"},
}};

constexpr const SchoolRow& schoolRow(School school) {
    return schoolCatalogue[static_cast<std::size_t>(school)];
}

constexpr std::optional<School> schoolNamed(std::string_view name) {
    for (const SchoolRow& row : schoolCatalogue) {
        if (row.name == name) {
            return row.school;
        }
    }
    return std::nullopt;
}

// Some of the schools: the mark of a row that holds for them only.
class Schools {
  public:
    constexpr Schools(std::initializer_list<School> schools) {
        for (const School school : schools) {
            bits_ |= bit(school);
        }
    }
    constexpr bool contains(School school) const { return (bits_ & bit(school)) != 0; }

  private:
    static constexpr std::uint8_t bit(School school) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(school));
    }
    std::uint8_t bits_ = 0;
};

}  // namespace nasibar
