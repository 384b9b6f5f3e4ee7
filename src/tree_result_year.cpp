// One year's value of one indicator.

#include "tree_result_year.h"

#include "fault.h"

namespace verdane {

void TreeResultYear::node_to_xml(XmlEventWriter&) const {
    fault("TreeResultYear::node_to_xml is not built yet");
}

}  // namespace verdane
