#include "outsrc/frames/stubs/stand_in.h"

#include "outsrc/frames/layout_setup.h"
#include "runtime/frames/frames.h"
#include "services/dictionary/dictionary_object.h"

std::vector<std::string>& stand_in_calls() {
    static std::vector<std::string> calls;
    return calls;
}

void stand_in_layout(Frames& f, const char* entry_name) {
    stand_in_calls().emplace_back(entry_name);
    if (f.layer_count() == 0) f.add_layer().init(0, 1.0, 1.0, 1.0, true);
    begin_layout_setup(f);
    f.restore_global_instances();
}

FrameObject* stand_in_dictionary(const char* entry_name, int32_t type_id, double x, double y) {
    stand_in_calls().emplace_back(entry_name);
    DictionaryObject* d = create_dictionary_object(x, y, type_id);
    d->flags |= flag_global;
    return d;
}
