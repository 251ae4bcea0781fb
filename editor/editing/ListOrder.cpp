/*
 * Each object's index is inserted, in file order, where the first earlier object with a Layer at
 * least its own was, or at the end if none; layers 1, 2, 0 give the order 2, 0, 1.
 */
#include "editor/editing/ListOrder.h"

namespace joyvane {

std::vector<int> ListOrder(IXMLObjList& objects) {
    const std::vector<TXMLObj> items = objects.Items();
    std::vector<std::int32_t> layers;
    for (TXMLObj object : items)
        layers.push_back(object.Layer());
    std::vector<int> order;
    for (int index = 0; index < int(items.size()); ++index) {
        int position = int(order.size());
        for (int earlier = 0; earlier < index; ++earlier)
            if (layers[std::size_t(earlier)] >= layers[std::size_t(index)]) {
                position = earlier;
                break;
            }
        order.insert(order.begin() + position, index);
    }
    return order;
}

} // namespace joyvane
