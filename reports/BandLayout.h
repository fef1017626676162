#pragma once

#include "reports/PreparedReport.h"

namespace Report {

struct Template;

// Lays a template out into pages. Objects straight on the page go on every page. Bands follow
// one another down the printable area: a band that does not fit in what is left of a page starts
// a new page, except a band holding a memo with a line pitch, which fills the rest of the page
// with as many whole lines as fit and goes on at the top of the next page; the band's space below
// its memo follows the last line and is cut short by a page end.
QList<PageObjects> layOutPages(const Template &reportTemplate);

} // namespace Report
