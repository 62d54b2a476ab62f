// The description of a source that a data context hands out (`CContexteQF::pclDecritSource`): a copy of its items
// as they stand, which outlives the source.
#ifndef OX220VM_DATA_DATA_DESCRIPTION_H
#define OX220VM_DATA_DATA_DESCRIPTION_H

#include <ox220obj/source_description.h>

#include "data/data_store.h"

namespace ox::host::data {

// The value type code by which a description shows an item.
int32_t DescriptionTypeOf(const ItemSpec& spec);

// A new description of the source, with one reference.
IDescriptionQF* NewDescription(const Source& source);

}  // namespace ox::host::data

#endif  // OX220VM_DATA_DATA_DESCRIPTION_H
