/*
 * Builds the list of class records on the first call and shares it afterwards.
 */
#include "StandardClasses.h"

#include "BitBtn.h"
#include "Label.h"

const std::vector<const TClassInfo *> &StandardClasses()
{
    static const std::vector<const TClassInfo *> classes{
        &TBitBtn::StaticClassInfo(),
        &TLabel::StaticClassInfo(),
    };
    return classes;
}
