// The core as the faces (the windows, the command line, the web page) see
// it: the fixed public API, the outcome of a use case, the era table, the
// Unicode conversions, the digit-only boxes and one use case per page.
#pragma once

#include "calc/age_table.h"
#include "calc/digit_box.h"
#include "calc/eras.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/unicode.h"
#include "calc/use_cases/age_now.h"
#include "calc/use_cases/age_table_view.h"
#include "calc/use_cases/age_then.h"
#include "calc/use_cases/birth_entry.h"
#include "calc/use_cases/birth_year_range.h"
#include "calc/use_cases/dog_cat_age.h"
#include "calc/use_cases/era_year.h"
#include "calc/use_cases/school_years.h"
#include "calc/use_cases/year_month_at_age.h"
