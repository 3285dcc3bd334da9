// Interface components for object templates: each type with the fields a
// data file may set. Values: numbers, booleans, strings, [x, y] pairs,
// colours as [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)", enum members by name
// (or index), padding as [left, right, top, bottom]. References to other
// elements are paths relative to the component's object ("Fill Area/Fill",
// "../Group").

#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectOverlap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

namespace {

// ---- values ----

bool Read(const Json& j, float& v) {
  // A whole number passes too, since is_number covers integers as well as fractions. As in the
  // other Read overloads, a refused value leaves v untouched.
  if (!j.is_number()) return false;
  v = j.get<float>();
  return true;
}
bool Read(const Json& j, int& v) {
  // A number written with a fraction part, even 3.0, is held as floating point and refused here
  // rather than rounded.
  if (!j.is_number_integer()) return false;
  auto x = j.get<int64_t>();
  // The value is fetched in 64 bits so that the range can be checked before narrowing: 3000000000
  // is refused instead of wrapping to a negative int.
  if (x < INT32_MIN || x > INT32_MAX) return false;
  v = static_cast<int>(x);
  return true;
}
bool Read(const Json& j, bool& v) {
  if (!j.is_boolean()) return false;
  v = j.get<bool>();
  return true;
}
bool Read(const Json& j, std::string& v) {
  if (!j.is_string()) return false;
  v = j.get<std::string>();
  return true;
}
bool Read(const Json& j, Vec2& v) {
  // The type and size tests have to stand first, because indexing a const Json array past its end
  // is undefined.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  v = {j[0].get<float>(), j[1].get<float>()};
  return true;
}
bool Read(const Json& j, Color& v) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // Seven characters are "#" with six digits, nine are "#" with eight. Short forms such as
    // "#FFF" are refused.
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned r = 0, g = 0, b = 0, a = 255;
    // Each digit is checked before sscanf sees the text, because %x would also take spaces or a
    // sign and would stop early at a bad character without an error. The cast matters as well:
    // isxdigit is undefined for a negative char.
    for (size_t i = 1; i < s.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    // The width of 2 splits the digits into pairs: "#FF8000" gives r 255, g 128, b 0.
    std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
    // Offset 7 skips "#" and the six colour digits. With only seven characters a keeps its 255,
    // which is opaque.
    if (s.size() == 9) std::sscanf(s.c_str() + 7, "%2x", &a);
    v = Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                         static_cast<uint8_t>(a));
    return true;
  }
  // The array form carries fractions, not bytes: [1, 0.5, 0] becomes r 1, g 0.5, b 0 with alpha
  // filled in as 1. Each element is checked before any is converted, because get throws on a value
  // that is not a number.
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
  for (auto& e : j)
    if (!e.is_number()) return false;
  v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
  return true;
}
bool Read(const Json& j, RectOffset& v) {
  if (!j.is_array() || j.size() != 4) return false;
  // One fractional element, such as 2.5, refuses the whole padding.
  for (auto& e : j)
    if (!e.is_number_integer()) return false;
  v = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
  return true;
}

// The Write overloads give back a form that the matching Read accepts. A new value type needs its
// own Read, Write and Kind, declared above FieldSet: for built-in types a template finds only the
// overloads that were declared before it.
Json Write(float v) { return v; }
Json Write(int v) { return v; }
Json Write(bool v) { return v; }
Json Write(const std::string& v) { return v; }
Json Write(Vec2 v) { return Json::array({v.x, v.y}); }
// A colour goes out as four numbers even when it was read from a "#RRGGBB" string, so the text
// form does not survive a round trip.
Json Write(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
Json Write(RectOffset o) { return Json::array({o.left, o.right, o.top, o.bottom}); }

// The argument only selects the overload and its value is ignored. The text completes the message
// built by Fail, as in "spacing: expected number".
const char* Kind(float) { return "number"; }
const char* Kind(int) { return "integer"; }
const char* Kind(bool) { return "boolean"; }
const char* Kind(const std::string&) { return "string"; }
const char* Kind(Vec2) { return "[x, y]"; }
const char* Kind(Color) { return "colour"; }
const char* Kind(RectOffset) { return "[left, right, top, bottom]"; }

// ---- field tables ----

template <class T>
class FieldSet {
 public:
  using Reader = std::function<bool(T&, const Json&, std::string&)>;
  using Writer = std::function<Json(const T&)>;

  // A public field.
  template <class V, class B>
  FieldSet& Field(const char* name, V B::*member) {
    // An enum member has to be added through Enum, which knows its names. B may be a base of T,
    // because a pointer to an inherited member has the type of the class that declares it.
    static_assert(!std::is_enum_v<V> && std::is_base_of_v<B, T>);
    // The closure keeps name as a bare pointer, so it has to outlive the table. String literals,
    // as passed by the registrations below, do.
    Add(name, [member, name](T& o, const Json& j, std::string& err) {
      // Reading goes into a local first, so a value of the wrong kind leaves the object's member
      // as it was.
      V v{};
      if (!Read(j, v)) return Fail(err, name, Kind(v));
      o.*member = v;
      return true;
    }, [member](const T& o) { return Write(o.*member); });
    return *this;
  }
  // A value behind a getter and a setter.
  template <class V>
  FieldSet& Prop(const char* name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
    // The setter runs only once the value has been read, so it is not called for a bad one. V has
    // to be spelled out by the caller, as in Prop<Vec2>, because it cannot be deduced from a
    // lambda.
    Add(name, [set, name](T& o, const Json& j, std::string& err) {
      V v{};
      if (!Read(j, v)) return Fail(err, name, Kind(v));
      set(o, v);
      return true;
    }, [get](const T& o) { return Write(get(o)); });
    return *this;
  }
  // An enum field, by member name or index.
  template <class E, class B>
  FieldSet& Enum(const char* name, E B::*member, std::vector<const char*> names) {
    static_assert(std::is_enum_v<E> && std::is_base_of_v<B, T>);
    // The member is wrapped in a getter and a setter so that both kinds of enum field share one
    // reader and one writer.
    return EnumProp<E>(name, [member](const T& o) { return o.*member; }, [member](T& o, E e) { o.*member = e; },
                       std::move(names));
  }
  // The position of a name is the number cast to E, so the list has to follow the enum's values
  // from 0 without gaps. With {"Simple", "Filled"}, both "Filled" and 1 give the enumerator of
  // value 1. Reordering the enum without its list still compiles but maps names to the wrong
  // members.
  template <class E>
  FieldSet& EnumProp(const char* name, std::function<E(const T&)> get, std::function<void(T&, E)> set,
                     std::vector<const char*> names) {
    Add(name, [set, name, names](T& o, const Json& j, std::string& err) {
      // The index stays -1 for an unknown name, a number out of range or a value of another kind,
      // so one test below covers the three cases.
      int idx = -1;
      if (j.is_string()) {
        for (size_t i = 0; i < names.size(); ++i)
          if (j.get<std::string>() == names[i]) idx = static_cast<int>(i);
      } else if (j.is_number_integer()) {
        // The bound is checked in 64 bits before narrowing. With three names, 0 to 2 pass, while 3
        // and -1 are refused.
        int64_t x = j.get<int64_t>();
        if (x >= 0 && x < static_cast<int64_t>(names.size())) idx = static_cast<int>(x);
      }
      if (idx < 0) {
        // The message spells out the choices, for example "mirrorType: expected one of Horizontal,
        // Vertical, Quarter".
        std::string list;
        for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
        // The temporary string lives until the end of this statement, and Fail copies the text
        // into err, so no pointer to it is left behind.
        return Fail(err, name, ("one of " + list).c_str());
      }
      set(o, static_cast<E>(idx));
      return true;
    }, [get, names](const T& o) {
      // A value without a name is written as its plain number, which keeps the lookup from running
      // past the list.
      int i = static_cast<int>(get(o));
      return i >= 0 && i < static_cast<int>(names.size()) ? Json(names[i]) : Json(i);
    });
    return *this;
  }
  // A reference to another element by relative path (read only).
  FieldSet& Path(const char* name, std::function<void(T&, std::string)> set) {
    // Only the text is handed on. This reader does not look the element up, so a path that leads
    // nowhere raises no error here.
    Add(name, [set, name](T& o, const Json& j, std::string& err) {
      if (!j.is_string()) return Fail(err, name, "path");
      set(o, j.get<std::string>());
      // The null writer becomes an empty function, which WriteAll tests for, so path fields are
      // left out of its output.
      return true;
    }, nullptr);
    return *this;
  }

  // Applies the fields one at a time, in the order the Json object iterates them, not the order in
  // which they were added to the table. It stops at the first failure and undoes nothing: with a
  // good field followed by a bad one, the good one stays set. On a false return err holds the
  // reason.
  bool Configure(T& o, const Json& j, std::string& err) const {
    // Null counts as no fields given and leaves the component with its defaults.
    if (j.is_null()) return true;
    if (!j.is_object()) {
      err = "fields: expected object";
      return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      // The pointer leads into fields_, which cannot change during this const call. The search
      // does not stop at a match, so if a name had been added twice, the later entry would win.
      const Reader* r = nullptr;
      for (auto& f : fields_)
        if (f.name == it.key()) r = &f.read;
      // An unknown key is an error, so a misspelt field name in a data file is reported instead of
      // being ignored.
      if (!r) {
        err = "unknown field \"" + it.key() + "\"";
        return false;
      }
      // The reader has already put its message in err when it returns false.
      if (!(*r)(o, it.value(), err)) return false;
    }
    return true;
  }
  Json WriteAll(const T& o) const {
    // Starting from an explicit object makes a type without fields come out as {} instead of null.
    Json j = Json::object();
    for (auto& f : fields_)
      if (f.write) j[f.name] = f.write(o);
    return j;
  }

 private:
  // One row of the table: read is used by Configure, write by WriteAll. An empty write marks a
  // field that can be set but is not written.
  struct Entry {
    std::string name;
    Reader read;
    Writer write;
  };
  // The result is false in every case, so a reader can set the message and leave with a single
  // return.
  static bool Fail(std::string& err, const char* name, const char* expected) {
    err = std::string(name) + ": expected " + expected;
    return false;
  }
  void Add(const char* name, Reader r, Writer w) { fields_.push_back({name, std::move(r), std::move(w)}); }
  std::vector<Entry> fields_;
};

// Turns a field table into a registry entry. T has to derive from Component and be constructible
// without arguments, because create makes it bare and the fields follow in a separate configure
// call.
template <class T>
void Register(const char* name, FieldSet<T> fields) {
  // The configure and write closures both hold this pointer, so they share one table, which lives
  // as long as either of them does.
  auto shared = std::make_shared<FieldSet<T>>(std::move(fields));
  ComponentRegistry::Entry e;
  e.name = name;
  e.create = [] { return std::make_unique<T>(); };
  // The downcast is unchecked: c has to be a T, such as one made by this entry's create. The same
  // holds for write.
  e.configure = [shared](Component& c, const Json& j, std::string& err) {
    return shared->Configure(static_cast<T&>(c), j, err);
  };
  e.write = [shared](const Component& c) { return shared->WriteAll(static_cast<const T&>(c)); };
  ComponentRegistry::Global().Add(std::move(e));
}

// The nine names run row by row, so "UpperLeft" is 0, "MiddleCenter" 4 and "LowerRight" 8. Several
// alignment fields share the list, and each enum it serves has to keep that order.
const std::vector<const char*> kAnchors = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Builds the fields that Image and Text have in common. The caller gets the table by value and
// adds its own fields before registering it.
template <class T>
FieldSet<T> GraphicFields() {
  FieldSet<T> f;
  // The word template is required because f depends on T; without it the compiler would read the
  // "<" as a comparison.
  f.template Prop<Color>("color", [](const T& g) { return g.color(); }, [](T& g, Color c) { g.set_color(c); });
  f.Field("raycastTarget", &T::raycastTarget);
  f.template Prop<bool>("grey", [](const T& g) { return g.isGrey(); }, [](T& g, bool on) { g.SetGrey(on); });
  return f;
}

// The common start for Button, Toggle and Slider. Button registers it unchanged, while the other
// two add to it.
template <class T>
FieldSet<T> SelectableFields() {
  FieldSet<T> f;
  f.template Prop<bool>("interactable", [](const T& s) { return s.interactable(); },
                        [](T& s, bool on) { s.set_interactable(on); });
  f.Path("targetGraphic", [](T& s, std::string p) { s.set_targetGraphicPath(std::move(p)); });
  return f;
}

// Serves the horizontal and vertical groups, which take the same fields. The grid has a table of
// its own, without the child expand, control and scale fields.
template <class T>
FieldSet<T> RowColumnFields() {
  FieldSet<T> f;
  f.Field("padding", &T::padding);
  f.Enum("childAlignment", &T::childAlignment, kAnchors);
  f.Field("spacing", &T::spacing);
  f.Field("childForceExpandWidth", &T::childForceExpandWidth);
  f.Field("childForceExpandHeight", &T::childForceExpandHeight);
  f.Field("childControlWidth", &T::childControlWidth);
  f.Field("childControlHeight", &T::childControlHeight);
  f.Field("childScaleWidth", &T::childScaleWidth);
  f.Field("childScaleHeight", &T::childScaleHeight);
  f.Field("reverseArrangement", &T::reverseArrangement);
  return f;
}

// The constructor does all the work: one Register call for each component type. Each table sits in
// its own block, because Register takes it by move and f must not be used afterwards.
struct Registrations {
  Registrations() {
    {
      FieldSet<RectTransform> f;
      f.Prop<Vec2>("anchorMin", [](const RectTransform& r) { return r.anchorMin(); },
                   [](RectTransform& r, Vec2 v) { r.set_anchorMin(v); });
      f.Prop<Vec2>("anchorMax", [](const RectTransform& r) { return r.anchorMax(); },
                   [](RectTransform& r, Vec2 v) { r.set_anchorMax(v); });
      f.Prop<Vec2>("pivot", [](const RectTransform& r) { return r.pivot(); },
                   [](RectTransform& r, Vec2 v) { r.set_pivot(v); });
      f.Prop<Vec2>("anchoredPosition", [](const RectTransform& r) { return r.anchoredPosition(); },
                   [](RectTransform& r, Vec2 v) { r.set_anchoredPosition(v); });
      f.Prop<Vec2>("sizeDelta", [](const RectTransform& r) { return r.sizeDelta(); },
                   [](RectTransform& r, Vec2 v) { r.set_sizeDelta(v); });
      f.EnumProp<AnchorPreset>(
          "preset", [](const RectTransform&) { return AnchorPreset::MiddleCenter; },
          [](RectTransform& r, AnchorPreset p) { r.SetAnchorPreset(p, true, true); },
          {"TopLeft", "TopCenter", "TopRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "BottomLeft",
           "BottomCenter", "BottomRight", "VertStretchLeft", "VertStretchCenter", "VertStretchRight", "HorStretchTop",
           "HorStretchMiddle", "HorStretchBottom", "StretchAll"});
      Register("RectTransform", std::move(f));
    }
    {
      FieldSet<Canvas> f;
      f.Enum("renderMode", &Canvas::renderMode, {"ScreenSpaceOverlay", "ScreenSpaceCamera"});
      f.Field("sortingOrder", &Canvas::sortingOrder);
      f.Field("overrideSorting", &Canvas::overrideSorting);
      f.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
      Register("Canvas", std::move(f));
    }
    {
      FieldSet<CanvasScaler> f;
      f.Enum("uiScaleMode", &CanvasScaler::uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
      f.Field("scaleFactor", &CanvasScaler::scaleFactor);
      f.Field("referenceResolution", &CanvasScaler::referenceResolution);
      f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
      f.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
      Register("CanvasScaler", std::move(f));
    }
    {
      FieldSet<CanvasGroup> f;
      f.Prop<float>("alpha", [](const CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.set_alpha(a); });
      f.Field("interactable", &CanvasGroup::interactable);
      f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
      f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
      Register("CanvasGroup", std::move(f));
    }
    {
      FieldSet<Image> f = GraphicFields<Image>();
      // The sprite is read and written as its key string, so this field makes the round trip,
      // unlike the path fields.
      f.Prop<std::string>("sprite", [](const Image& i) { return i.spriteKey(); },
                          [](Image& i, std::string k) { i.set_sprite(k); });
      f.Enum("type", &Image::type, {"Simple", "Filled"});
      f.Enum("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
      f.Field("fillOrigin", &Image::fillOrigin);
      f.Field("fillClockwise", &Image::fillClockwise);
      f.Prop<float>("fillAmount", [](const Image& i) { return i.fillAmount(); }, [](Image& i, float a) { i.set_fillAmount(a); });
      f.Field("preserveAspect", &Image::preserveAspect);
      Register("Image", std::move(f));
    }
    {
      FieldSet<Text> f = GraphicFields<Text>();
      f.Prop<std::string>("text", [](const Text& t) { return t.text(); }, [](Text& t, std::string s) { t.set_text(std::move(s)); });
      f.Field("fontSize", &Text::fontSize);
      f.Enum("alignment", &Text::alignment, kAnchors);
      f.Enum("horizontalOverflow", &Text::horizontalOverflow, {"Wrap", "Overflow"});
      f.Enum("verticalOverflow", &Text::verticalOverflow, {"Truncate", "Overflow"});
      f.Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
      f.Field("resizeTextMinSize", &Text::resizeTextMinSize);
      f.Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
      f.Field("outline", &Text::outline);
      f.Field("outlineColor", &Text::outlineColor);
      f.Field("outlineWidth", &Text::outlineWidth);
      Register("Text", std::move(f));
    }
    {
      FieldSet<Outline> f;
      f.Field("effectColor", &Outline::effectColor);
      f.Field("effectDistance", &Outline::effectDistance);
      f.Field("useGraphicAlpha", &Outline::useGraphicAlpha);
      Register("Outline", std::move(f));
    }
    {
      FieldSet<VertexGradient> f;
      f.Enum("direction", &VertexGradient::direction, {"Vertical", "Horizontal"});
      f.Field("topColor", &VertexGradient::topColor);
      f.Field("bottomColor", &VertexGradient::bottomColor);
      f.Field("leftColor", &VertexGradient::leftColor);
      f.Field("rightColor", &VertexGradient::rightColor);
      f.Field("multiply", &VertexGradient::multiply);
      Register("VertexGradient", std::move(f));
    }
    {
      FieldSet<MirrorEffect> f;
      f.Enum("mirrorType", &MirrorEffect::mirrorType, {"Horizontal", "Vertical", "Quarter"});
      Register("MirrorEffect", std::move(f));
    }
    {
      FieldSet<FlipEffect> f;
      f.Enum("flipType", &FlipEffect::flipType, {"Horizontal", "Vertical", "HorizontalAndVertical"});
      Register("FlipEffect", std::move(f));
    }
    {
      FieldSet<Mask> f;
      f.Field("showMaskGraphic", &Mask::showMaskGraphic);
      Register("Mask", std::move(f));
      // An empty table still has a use: the type can be created by name, while any field given for
      // it is reported as unknown.
      Register("RectMask2D", FieldSet<RectMask2D>());
    }
    Register("Button", SelectableFields<Button>());
    Register("GraphicRaycaster", FieldSet<GraphicRaycaster>());
    {
      FieldSet<Toggle> f = SelectableFields<Toggle>();
      // Loading goes through SetIsOnWithoutNotify, just as the slider's value goes through
      // SetValueWithoutNotify.
      f.Prop<bool>("isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); });
      f.Path("group", [](Toggle& t, std::string p) { t.set_groupPath(std::move(p)); });
      f.Path("graphic", [](Toggle& t, std::string p) { t.set_graphicPath(std::move(p)); });
      Register("Toggle", std::move(f));
    }
    {
      FieldSet<ToggleGroup> f;
      f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
      Register("ToggleGroup", std::move(f));
    }
    {
      FieldSet<Slider> f = SelectableFields<Slider>();
      f.Prop<float>("minValue", [](const Slider& s) { return s.minValue(); }, [](Slider& s, float v) { s.set_minValue(v); });
      f.Prop<float>("maxValue", [](const Slider& s) { return s.maxValue(); }, [](Slider& s, float v) { s.set_maxValue(v); });
      f.Prop<bool>("wholeNumbers", [](const Slider& s) { return s.wholeNumbers(); },
                   [](Slider& s, bool on) { s.set_wholeNumbers(on); });
      // Standing after minValue and maxValue in this list does not make value apply after them,
      // because Configure follows the Json object's own order.
      f.Prop<float>("value", [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
      // The direction sits behind a getter and a setter, so it needs EnumProp; Enum takes a
      // pointer to a member.
      f.EnumProp<Slider::Direction>(
          "direction", [](const Slider& s) { return s.direction(); }, [](Slider& s, Slider::Direction d) { s.set_direction(d); },
          {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
      f.Path("fillRect", [](Slider& s, std::string p) { s.set_fillRectPath(std::move(p)); });
      f.Path("handleRect", [](Slider& s, std::string p) { s.set_handleRectPath(std::move(p)); });
      Register("Slider", std::move(f));
    }
    {
      FieldSet<ScrollRect> f;
      f.Path("content", [](ScrollRect& s, std::string p) { s.set_contentPath(std::move(p)); });
      f.Path("viewport", [](ScrollRect& s, std::string p) { s.set_viewportPath(std::move(p)); });
      f.Field("horizontal", &ScrollRect::horizontal);
      f.Field("vertical", &ScrollRect::vertical);
      f.Enum("movementType", &ScrollRect::movementType, {"Unrestricted", "Elastic", "Clamped"});
      f.Field("elasticity", &ScrollRect::elasticity);
      f.Field("inertia", &ScrollRect::inertia);
      f.Field("decelerationRate", &ScrollRect::decelerationRate);
      f.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
      Register("ScrollRect", std::move(f));
    }
    {
      FieldSet<LayoutElement> f;
      f.Prop<bool>("ignoreLayout", [](const LayoutElement& e) { return e.ignoreLayout(); },
                   [](LayoutElement& e, bool v) { e.set_ignoreLayout(v); });
      // The size fields have no range check in the table, so a negative number such as -1 reaches
      // the setter as given.
      f.Prop<float>("minWidth", [](const LayoutElement& e) { return e.minWidth(); }, [](LayoutElement& e, float v) { e.set_minWidth(v); });
      f.Prop<float>("minHeight", [](const LayoutElement& e) { return e.minHeight(); },
                    [](LayoutElement& e, float v) { e.set_minHeight(v); });
      f.Prop<float>("preferredWidth", [](const LayoutElement& e) { return e.preferredWidth(); },
                    [](LayoutElement& e, float v) { e.set_preferredWidth(v); });
      f.Prop<float>("preferredHeight", [](const LayoutElement& e) { return e.preferredHeight(); },
                    [](LayoutElement& e, float v) { e.set_preferredHeight(v); });
      f.Prop<float>("flexibleWidth", [](const LayoutElement& e) { return e.flexibleWidth(); },
                    [](LayoutElement& e, float v) { e.set_flexibleWidth(v); });
      f.Prop<float>("flexibleHeight", [](const LayoutElement& e) { return e.flexibleHeight(); },
                    [](LayoutElement& e, float v) { e.set_flexibleHeight(v); });
      // An integer field, unlike the sizes above: 1.5 is refused.
      f.Prop<int>("layoutPriority", [](const LayoutElement& e) { return e.layoutPriority(); },
                  [](LayoutElement& e, int v) { e.set_layoutPriority(v); });
      Register("LayoutElement", std::move(f));
    }
    Register("HorizontalLayoutGroup", RowColumnFields<HorizontalLayoutGroup>());
    Register("VerticalLayoutGroup", RowColumnFields<VerticalLayoutGroup>());
    {
      FieldSet<GridLayoutGroup> f;
      f.Field("padding", &GridLayoutGroup::padding);
      f.Enum("childAlignment", &GridLayoutGroup::childAlignment, kAnchors);
      f.Enum("startCorner", &GridLayoutGroup::startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
      f.Enum("startAxis", &GridLayoutGroup::startAxis, {"Horizontal", "Vertical"});
      f.Field("cellSize", &GridLayoutGroup::cellSize);
      f.Field("spacing", &GridLayoutGroup::spacing);
      // Nothing here ties the constraint to constraintCount. A template that sets only
      // "FixedColumnCount" keeps whatever count the component already has.
      f.Enum("constraint", &GridLayoutGroup::constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
      f.Field("constraintCount", &GridLayoutGroup::constraintCount);
      Register("GridLayoutGroup", std::move(f));
    }
    {
      FieldSet<ContentSizeFitter> f;
      // The two axes are separate fields with the same choices, so a template can fit one and
      // leave the other alone.
      f.Enum("horizontalFit", &ContentSizeFitter::horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
      f.Enum("verticalFit", &ContentSizeFitter::verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
      Register("ContentSizeFitter", std::move(f));
    }
    {
      FieldSet<RectOverlap> f;
      f.Field("group", &RectOverlap::group);
      f.Enum("test", &RectOverlap::test, {"Rects", "Pivot"});
      Register("RectOverlap", std::move(f));
    }
    {
      FieldSet<RecyclingListView> f;
      f.Enum("scrollDirection", &RecyclingListView::scrollDirection, {"Vertical", "Horizontal"});
      f.Field("spacing", &RecyclingListView::spacing);
      f.Field("padding", &RecyclingListView::padding);
      f.Field("lookAheadBefore", &RecyclingListView::lookAheadBefore);
      f.Field("lookAheadAfter", &RecyclingListView::lookAheadAfter);
      Register("RecyclingListView", std::move(f));
    }
    {
      FieldSet<ListCellView> f;
      f.Field("cellIdentifier", &ListCellView::cellIdentifier);
      Register("ListCellView", std::move(f));
    }
  }
};

// Constructing this object during static initialization fills the registry, without any call from
// elsewhere. It has to stay below kAnchors: objects in one source file are constructed from top to
// bottom, and the tables copy that list while they are built.
const Registrations g_registrations;

}  // namespace

}  // namespace eng
