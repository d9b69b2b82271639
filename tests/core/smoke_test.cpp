/*
 * Pins the number of heir classes in the catalogue at twenty-one.
 */
#include <gtest/gtest.h>

#include "core/heir_catalogue.h"

TEST(HeirCatalogue, HasTwentyOneClasses) { EXPECT_EQ(nasibar::heirCatalogue.size(), 21u); }
