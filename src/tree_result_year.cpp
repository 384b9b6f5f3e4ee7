// One year's value of one indicator.

#include "tree_result_year.h"

#include "fault.h"
#include "number_text.h"
#include "xml_writer.h"

namespace verdane {

void TreeResultYear::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME, {xml_decimal("year", year)});
    // The value is the one event of the results block whose failure is
    // dropped: the element is still closed and the export goes on.
    (void)writer.characters(display_f64(value));
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
