/*
 * Builds object trees from layout JSON. loadLayout and loadLayoutElement get a parsed document
 * from layoutDocument, which picks between a preloaded copy, a parse kept by a LayoutsParsedOnce
 * scope and the disk, and pass one element to buildTree. From there build goes down the children
 * recursively, finds a reader for each component type and has it fill the new component. Links
 * between elements wait in the context's afterBuild until the recursion has ended.
 */
#include "engine/ui/layout.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particle_burst.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// An absent key keeps the fallback; a present one must match a table name exactly, so "topLeft" is
// found and "TopLeft" is not. Relies on fail throwing, as the iterator is dereferenced right after
// it.
template <class E>
E enumField(data::Record& r, std::string_view key, E fallback, const std::map<std::string, E, std::less<>>& names) {
    if (!r.has(key)) return fallback;
    const auto s = r.req<std::string>(key);
    auto it = names.find(s);
    if (it == names.end()) r.fail(key, "unknown value \"" + s + "\"");
    return it->second;
}

void readGraphic(Graphic& g, data::Record& r) {
    g.color = r.opt<glm::vec4>("color", g.color);
    g.raycastTarget = r.opt<bool>("raycastTarget", g.raycastTarget);
}

const std::map<std::string, TextAlignment, std::less<>> kAlignments{
    {"topLeft", TextAlignment::TopLeft},        {"top", TextAlignment::Top},
    {"topRight", TextAlignment::TopRight},      {"left", TextAlignment::Left},
    {"center", TextAlignment::Center},          {"right", TextAlignment::Right},
    {"bottomLeft", TextAlignment::BottomLeft},  {"bottom", TextAlignment::Bottom},
    {"bottomRight", TextAlignment::BottomRight}};
const std::map<std::string, ScreenMatch, std::less<>> kScreenMatches{{"widthOrHeight", ScreenMatch::WidthOrHeight},
                                                                     {"expand", ScreenMatch::Expand}};
const std::map<std::string, FillMethod, std::less<>> kFillMethods{
    {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial360", FillMethod::Radial360}};

// A static inside the function exists from the first call on, so registering a type during another
// unit's static initialisation works too.
std::map<std::string, ComponentReader, std::less<>>& readers() {
    static std::map<std::string, ComponentReader, std::less<>> table{
        {"Canvas",
         [](Object& o, data::Record& r, LayoutContext&) {
             auto& c = o.addComponent<Canvas>();
             c.referenceResolution = r.opt<glm::vec2>("referenceResolution", c.referenceResolution);
             c.screenMatch = enumField(r, "screenMatch", c.screenMatch, kScreenMatches);
             c.matchWidthOrHeight = r.opt<float>("matchWidthOrHeight", c.matchWidthOrHeight, 0.0f, 1.0f);
             c.scaleWithScreen = r.opt<bool>("scaleWithScreen", c.scaleWithScreen);
             c.applySafeArea = r.opt<bool>("applySafeArea", c.applySafeArea);
             c.sortOrder = r.opt<int>("sortOrder", c.sortOrder);
             if (c.referenceResolution.x <= 0 || c.referenceResolution.y <= 0)
                 r.fail("referenceResolution", "out of range");
         }},
        {"CanvasGroup",
         [](Object& o, data::Record& r, LayoutContext&) {
             auto& g = o.addComponent<CanvasGroup>();
             g.alpha = r.opt<float>("alpha", g.alpha, 0.0f, 1.0f);
             g.interactable = r.opt<bool>("interactable", g.interactable);
             g.blocksRaycasts = r.opt<bool>("blocksRaycasts", g.blocksRaycasts);
         }},
        {"Text",
         [](Object& o, data::Record& r, LayoutContext&) {
             auto& t = o.addComponent<Text>();
             readGraphic(t, r);
             t.text = r.opt<std::string>("text", "");
             t.fontSize = r.opt<float>("fontSize", t.fontSize, 1.0f, 1000.0f);
             t.alignment = enumField(r, "alignment", t.alignment, kAlignments);
             t.bestFit = r.opt<bool>("bestFit", t.bestFit);
             t.minFontSize = r.opt<float>("minFontSize", t.minFontSize, 1.0f, 1000.0f);
             t.richText = r.opt<bool>("richText", t.richText);
             // Last, because localize shows the term's text at once and so replaces a literal text
             // given beside it.
             if (auto term = r.opt<std::string>("term", ""); !term.empty()) t.localize(term);
         }},
        {"Image",
         [](Object& o, data::Record& r, LayoutContext&) {
             auto& i = o.addComponent<Image>();
             readGraphic(i, r);
             i.sprite = r.opt<std::string>("sprite", "");
             i.fillAmount = r.opt<float>("fillAmount", i.fillAmount, 0.0f, 1.0f);
             i.fillMethod = enumField(r, "fillMethod", i.fillMethod, kFillMethods);
             i.preserveAspect = r.opt<bool>("preserveAspect", i.preserveAspect);
         }},
        {"RawImage", [](Object& o, data::Record& r, LayoutContext&) { readGraphic(o.addComponent<RawImage>(), r); }},
        {"Button", [](Object& o, data::Record& r,
                      LayoutContext&) { o.addComponent<Button>().isInteractable = r.opt<bool>("interactable", true); }},
        {"ToggleGroup",
         [](Object& o, data::Record& r, LayoutContext&) {
             o.addComponent<ToggleGroup>().allowSwitchOff = r.opt<bool>("allowSwitchOff", false);
         }},
        {"Toggle",
         [](Object& o, data::Record& r, LayoutContext& ctx) {
             auto& t = o.addComponent<Toggle>();
             t.isInteractable = r.opt<bool>("interactable", true);
             const bool on = r.opt<bool>("isOn", false);
             const auto group = r.opt<std::string>("group", "");  // path from the layout's top element
             const std::string file = r.file(), entry = r.entryPath();
             // The group may come later in the document than the toggle, so the link waits. The
             // closure holds references to the component and to buildTree's local context and must
             // run before buildTree returns; file and entry are copies, since the record is gone
             // by then.
             ctx.afterBuild.emplace_back([&t, &ctx, on, group, file, entry] {
                 if (!group.empty()) {
                     // With a top element "menu", the group "menu" means the top itself, while
                     // "tabs/left" is searched below it.
                     Object* g = group == ctx.root->name ? ctx.root : ctx.root->find(group);
                     auto* tg = g ? g->getComponent<ToggleGroup>() : nullptr;
                     if (!tg)
                         throw data::ContentError(file + ": " + entry + ".group: no toggle group at \"" + group + "\"");
                     t.setGroup(tg);
                 }
                 t.setIsOn(on);
             });
         }},
        {"ParticleBurst",
         [](Object& o, data::Record& r, LayoutContext&) {
             auto& b = o.addComponent<ParticleBurst>();
             b.count = r.opt<int>("count", b.count, 0, 1000);
             b.lifetime = r.opt<float>("lifetime", b.lifetime, 0.1f, 60.0f);
             b.gravity = r.opt<float>("gravity", b.gravity, -10000.0f, 10000.0f);
             b.origin = r.opt<glm::vec2>("origin", b.origin);
         }},
        {"ScrollView",
         [](Object& o, data::Record& r, LayoutContext&) {
             auto& s = o.addComponent<ScrollView>();
             s.vertical = r.opt<bool>("vertical", s.vertical);
             s.horizontal = r.opt<bool>("horizontal", s.horizontal);
             s.content = r.opt<std::string>("content", s.content);
         }},
    };
    return table;
}

void readRect(Object& o, data::Record& r) {
    auto& rt = o.addComponent<RectTransform>();
    // "anchor" fills both corners first, then anchorMin or anchorMax replaces its own: anchor
    // [0.5, 1] with anchorMax [1, 1] ends as (0.5, 1) to (1, 1).
    if (r.has("anchor")) rt.anchorMin = rt.anchorMax = r.req<glm::vec2>("anchor");
    rt.anchorMin = r.opt<glm::vec2>("anchorMin", rt.anchorMin);
    rt.anchorMax = r.opt<glm::vec2>("anchorMax", rt.anchorMax);
    rt.pivot = r.opt<glm::vec2>("pivot", rt.pivot);
    rt.anchoredPosition = r.opt<glm::vec2>("position", rt.anchoredPosition);
    rt.sizeDelta = r.opt<glm::vec2>("size", rt.sizeDelta);
    r.done();
}

Object* build(World& world, const nlohmann::json& json, const std::string& file, const std::string& parentPath,
              Object* parent, LayoutContext& ctx) {
    // This record serves to read the name, which the error path needs; until then a failure under
    // "menu" is reported at "menu/?".
    data::Record r(json, file, parentPath.empty() ? "(top element)" : parentPath + "/?");
    const auto name = r.req<std::string>("name");
    if (name.empty() || name.find('/') != std::string::npos) r.fail("name", "not a plain element name");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // A second record over the same JSON carries the real path. The name is skipped so that
    // e.done() does not reject it as unread.
    data::Record e(json, file, path);
    e.skip("name");
    // Built inactive so behaviours wake up with their fields read.
    Object* o = world.createObject(name, parent, false);
    // Set by the first object made, before its components and children, so that buildTree can
    // destroy the tree after a failure further down.
    if (!ctx.root) ctx.root = o;
    if (e.has("rect")) {
        auto rect = e.child("rect");
        readRect(*o, rect);
    }
    const auto& comps = e.array("components", false);
    for (std::size_t i = 0; i < comps.size(); ++i) {
        // Until the type is known, errors give the index, as in "menu/play.components[1]"; the
        // reader's own record names the type, as in "menu/play[Button]".
        data::Record c(comps[i], file, path + ".components[" + std::to_string(i) + "]");
        const auto type = c.req<std::string>("type");
        auto it = readers().find(type);
        if (it == readers().end()) c.fail("type", "unknown component type \"" + type + "\"");
        data::Record fields(comps[i], file, path + "[" + type + "]");
        fields.skip("type");
        it->second(*o, fields, ctx);
        // Throws on a field the reader did not ask for, so a new field needs a read in its reader
        // before a layout may use it.
        fields.done();
    }
    // Children are built and switched on while this object is still inactive, so the subtree
    // becomes active in the hierarchy when its top is switched on last. The afterBuild links run
    // later still, on a tree that may already be awake.
    for (const auto& child : e.array("children", false)) build(world, child, file, path, o, ctx);
    const bool active = e.opt<bool>("active", true);
    e.done();
    o->setActive(active);
    return o;
}

}  // namespace

// A name already in the table, a built-in one included, gets the new reader. Register before
// building a layout that uses the type.
void registerComponentType(std::string type, ComponentReader reader) { readers()[std::move(type)] = std::move(reader); }

namespace {

Object* buildTree(World& world, const nlohmann::json& json, const std::string& file, const std::string& parentPath,
                  Object* parent) {
    // build returns nothing when it throws, so the cleanup goes by ctx.root, which is still null
    // if the top element's name was already bad. A link that throws takes the finished tree down
    // as well.
    LayoutContext ctx;
    Object* top = nullptr;
    try {
        top = build(world, json, file, parentPath, parent, ctx);
        for (auto& link : ctx.afterBuild) link();
    } catch (...) {
        // A half-built tree must not linger in the scene.
        if (ctx.root) world.destroy(ctx.root);
        throw;
    }
    return top;
}

// Layouts parsed ahead by the scene being loaded, each handed out once: later builds read the
// file again, so a layout changed on disk is never built from an old copy.
std::map<std::string, nlohmann::json, std::less<>>& preloaded() {
    static std::map<std::string, nlohmann::json, std::less<>> documents;
    return documents;
}

// The data directory is part of the key, so a copy parsed under one directory is not handed out
// after dataDir() has changed.
std::string preloadKey(std::string_view relativePath) {
    return (data::dataDir() / data::displayName(relativePath).substr(5)).string();  // past "data/"
}

// The parses kept while a LayoutsParsedOnce lives (nesting: the outermost one clears them).
struct ParsedOnce {
    // With two nested scopes, the inner end takes this from 2 to 1 and keeps the parses; the outer
    // end reaches 0 and clears them.
    int scopes = 0;
    std::map<std::string, nlohmann::json, std::less<>> documents;
};
ParsedOnce& parsedOnce() {
    static ParsedOnce p;
    return p;
}

// key must be preloadKey(relativePath). The copy is moved out before its entry is erased, so a
// second call for the same key loads from disk.
nlohmann::json readLayout(std::string_view relativePath, const std::string& key) {
    if (auto it = preloaded().find(key); it != preloaded().end()) {
        nlohmann::json document = std::move(it->second);
        preloaded().erase(it);
        return document;
    }
    return data::loadJson(relativePath);
}

nlohmann::json layoutDocument(std::string_view relativePath) {
    const std::string key = preloadKey(relativePath);
    ParsedOnce& once = parsedOnce();
    if (once.scopes == 0) return readLayout(relativePath, key);
    // The first build inside a scope uses up the preloaded copy, if there is one, and its parse
    // stays here for the rest. A preload made later in the scope does not replace a document
    // already kept.
    auto it = once.documents.find(key);
    if (it == once.documents.end()) it = once.documents.emplace(key, readLayout(relativePath, key)).first;
    return it->second;
}

}  // namespace

LayoutsParsedOnce::LayoutsParsedOnce() { ++parsedOnce().scopes; }

LayoutsParsedOnce::~LayoutsParsedOnce() {
    if (--parsedOnce().scopes == 0) parsedOnce().documents.clear();
}

// Each call replaces the whole set, so name all of a scene's layouts in one call.
void preloadLayouts(std::initializer_list<std::string_view> relativePaths) {
    preloaded().clear();  // what the last scene did not use
    for (std::string_view path : relativePaths) preloaded()[preloadKey(path)] = data::loadJson(path);
}

Object* loadLayout(World& world, std::string_view relativePath, Object* parent) {
    return buildTree(world, layoutDocument(relativePath), data::displayName(relativePath), "", parent);
}

// Walks down one name per segment. For "racing/list/row" the first pass checks the top's name, the
// second moves to list with parentPath "racing", the third to row with "racing/list". An empty
// path skips the loop and builds the whole layout.
Object* loadLayoutElement(World& world, std::string_view relativePath, std::string_view elementPath, Object* parent) {
    const std::string file = data::displayName(relativePath);
    // Must stay alive until buildTree returns, since at points into it.
    const auto json = layoutDocument(relativePath);
    const nlohmann::json* at = &json;
    std::string parentPath;
    std::string_view rest = elementPath;
    bool top = true;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (!top) {
            // The search does not stop at a match, so the last of several children with the same
            // name is taken.
            const nlohmann::json* next = nullptr;
            if (at->contains("children"))
                for (const auto& child : (*at)["children"])
                    if (child.value("name", "") == name) next = &child;
            if (!next) throw data::ContentError(file + ": no element \"" + std::string(elementPath) + "\"");
            parentPath += parentPath.empty() ? "" : "/";
            parentPath += at->value("name", "");
            at = next;
        } else if (at->value("name", "") != name) {
            throw data::ContentError(file + ": no element \"" + std::string(elementPath) + "\"");
        }
        top = false;
    }
    // The copied element becomes the context's root, so toggle group paths inside it count from
    // that element and not from the layout's top.
    return buildTree(world, *at, file, parentPath, parent);
}

}  // namespace engine::ui
