#include "frame/UnitLoaders.h"

// In registration order; each unit adds its line here.
const std::vector<UnitLoaderRow>& UnitLoaders::rows() {
    static const std::vector<UnitLoaderRow> table = {};
    return table;
}
