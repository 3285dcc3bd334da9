#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {

// Component types by name, so templates (data files) can create them and set
// their declared fields. Filled at static initialisation by
// ENG_REGISTER_COMPONENT; read-only afterwards.
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // Sets the fields from a JSON object; false with a reason on a bad value.
    std::function<bool(Component&, const Json&, std::string&)> configure;
    // Writes the declared fields (empty object when there are none).
    std::function<Json(const Component&)> write;
    // The real component of a later layer, standing where a lower layer
    // registered a stand-in of the same name.
    bool replaces = false;
  };

  static ComponentRegistry& Global();
  // A name registered twice keeps the replacing entry whatever the static
  // initialisation order; two plain entries (or two replacing ones) of one
  // name are a fault: the first stays and the name is reported.
  void Add(Entry e);
  const Entry* Find(std::string_view name) const;
  const std::vector<std::string>& clashes() const { return clashes_; }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> clashes_;
};

template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name, bool replaces = false) {
    ComponentRegistry::Entry e;
    e.name = name;
    e.replaces = replaces;
    e.create = [] { return std::make_unique<T>(); };
    e.configure = [](Component& c, const Json& fields, std::string& err) {
      if constexpr (json_fields::HasFields<T>) {
        // Components cannot be assigned, so read in place; a failed read
        // rejects the whole template.
        try {
          json_fields::Read(fields, static_cast<T&>(c), "");
          return true;
        } catch (const std::exception& e) {
          err = e.what();
          return false;
        }
      } else {
        if (fields.is_object() && !fields.empty()) {
          err = "component has no configurable fields";
          return false;
        }
        return true;
      }
    };
    e.write = [](const Component& c) {
      if constexpr (json_fields::HasFields<T>) {
        return ToJson(static_cast<const T&>(c));
      } else {
        (void)c;
        return Json::object();
      }
    };
    ComponentRegistry::Global().Add(std::move(e));
  }
};

}  // namespace eng

// In the component's source file, at namespace scope of the type.
#define ENG_REGISTER_COMPONENT(Type) \
  static const ::eng::ComponentRegistrar<Type> ENG_PP_CAT(eng_component_registrar_, __LINE__)(#Type);
// The same for a component that replaces a lower layer's stand-in of the
// same name in binaries that link both.
#define ENG_REGISTER_COMPONENT_REPLACING(Type) \
  static const ::eng::ComponentRegistrar<Type> ENG_PP_CAT(eng_component_registrar_, __LINE__)(#Type, true);
