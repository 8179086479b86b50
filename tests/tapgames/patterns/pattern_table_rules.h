#pragma once

#include <string>
#include <vector>

#include "tapgames/patterns/pattern_tables.h"

namespace pattern_test {

// The rules of the two pattern tables, each by a short name. The row rules hold for each
// row on its own (row k of the table for the alphabet's first letter); the spread rules say
// how the rows of the whole table are spread. Each function returns the names of the rules
// the rows break, every name once.
std::vector<std::string> number_row_problems(const tapgames::PatternRow& row);
std::vector<std::string> number_spread_problems(const std::vector<tapgames::PatternRow>& rows);
std::vector<std::string> alphabet_row_problems(const tapgames::PatternRow& row, int k);
std::vector<std::string> alphabet_spread_problems(const std::vector<tapgames::PatternRow>& rows);

// Every rule of a whole table: the row rules of each row and the spread rules.
std::vector<std::string> number_table_problems(const std::vector<tapgames::PatternRow>& rows);
std::vector<std::string> alphabet_table_problems(const std::vector<tapgames::PatternRow>& rows);

}  // namespace pattern_test
