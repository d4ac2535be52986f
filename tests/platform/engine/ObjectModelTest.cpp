/*
 * Checks the rules of the object tree: lookup, sibling order, reparenting, hook order, deferred
 * destruction and component queries. Each test builds a small tree, mostly with Child, and runs
 * Frame where a rule depends on the frame loop. Probe writes its hooks to a log owned by the test,
 * so whole sequences can be compared. Handles are used to look at objects after they are
 * destroyed, when a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"

using namespace plat;

namespace {
// Records its hooks into a shared log, to check their order.
class Probe : public Component {
    PLAT_COMPONENT("Probe")
public:
    // Not owned, and null until a test sets it; hooks that run before then leave no trace. The log
    // has to outlive the hooks that write to it.
    std::vector<std::string>* log = nullptr;
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (log) log->push_back(tag + hook);
    }
};

// The object is created first and switched off afterwards, so an inactive child is for a moment in
// its created state under the parent.
GameObject* Child(GameObject* parent, const char* name, bool active = true) {
    GameObject* o = GameObject::Create(name, parent->transform());
    o->SetActive(active);
    return o;
}
}  // namespace

class ObjectModelTest : public EngineTest {};

// Depth-first search finds inactive objects and the first of a name; paths name direct children.
TEST_F(ObjectModelTest, LookupRules) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A", false);
    GameObject* aDup = Child(a, "Dup");
    GameObject* b = Child(root, "B");
    Child(b, "Dup");
    GameObject* hero = Child(Child(Child(root, "HeroAvatar"), "Bg"), "HeroIcon");

    struct Case {
        const char* query;
        bool path;
        GameObject* expected;
    };
    const Case cases[] = {
        {"Dup", false, aDup},  // first in depth-first order, under an inactive parent
        {"A", false, a},       // inactive objects are found
        {"HeroIcon", false, hero},
        {"HeroAvatar/Bg/HeroIcon", true, hero},  // relative path
        {"HeroAvatar/HeroIcon", true, nullptr},  // a path names direct children only
        {"A/Dup", true, aDup},
        {"Missing", false, nullptr},
        {"B/Missing", true, nullptr},
    };
    for (const Case& c : cases) {
        // Both searches start at root: Find follows a path step by step, FindDeep looks for one
        // name at any depth.
        Transform* found = c.path ? root->transform()->Find(c.query) : root->transform()->FindDeep(c.query);
        EXPECT_EQ(found ? found->gameObject() : nullptr, c.expected) << c.query;
    }
    // The global search sees only active objects.
    EXPECT_EQ(GameObject::Find("Dup"), b->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(ObjectModelTest, SiblingOrderAndReparenting) {
    GameObject* root = GameObject::Create("Root");
    GameObject* x = Child(root, "X");
    GameObject* y = Child(root, "Y");
    GameObject* z = Child(root, "Z");
    // X, Y, Z becomes Y, Z, X, and moving Z to index 0 then gives Z, Y, X.
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject(), y);
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject(), x);
    z->transform()->SetSiblingIndex(0);
    EXPECT_EQ(z->transform()->GetSiblingIndex(), 0);
    // An index past the last child gives null.
    EXPECT_EQ(root->transform()->GetChild(5), nullptr);

    // Keeping world values versus keeping local values.
    root->transform()->SetLocalPosition({100, 0, 0});
    root->transform()->SetLocalScale({2, 2, 1});
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({10, 20, 0});
    // World values are kept, so local ones are solved back through the parent: x is (10 - 100) / 2
    // = -45, and the local scale halves to keep the world scale at 1.
    other->transform()->SetParent(root->transform(), true);
    EXPECT_FLOAT_EQ(other->transform()->position().x, 10);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, -45);
    EXPECT_FLOAT_EQ(other->transform()->lossyScale().x, 1);
    GameObject* kept = GameObject::Create("Kept");
    kept->transform()->SetLocalPosition({10, 20, 3});
    // Local values are kept, so the world position moves: x is 100 + 2 * 10 = 120, while z stays 3
    // because the parent's z scale is 1.
    kept->transform()->SetParent(root->transform(), false);
    EXPECT_FLOAT_EQ(kept->transform()->position().x, 120);
    EXPECT_FLOAT_EQ(kept->transform()->position().z, 3);
    // A parent can not go under its own descendant.
    root->transform()->SetParent(kept->transform());
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(ObjectModelTest, HooksRunInOrderAndFollowActivation) {
    std::vector<std::string> log;
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* o = Child(parent, "O");
    auto* p = o->AddComponent<Probe>();
    // The log is attached while the parent is inactive, before Awake can run; set later, it would
    // miss the first hooks.
    p->log = &log;
    EXPECT_TRUE(log.empty());  // nothing runs on an inactive object
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    Frame();
    Frame();
    // Start runs once, before the first Update, and not when the parent is activated.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "Update"}));
    log.clear();
    p->SetEnabled(false);
    // A frame passes while the probe is disabled and adds no Update. Enabling it again repeats
    // OnEnable but not Awake.
    Frame();
    p->SetEnabled(true);
    // Switching off the parent reaches the child's component, though the child's own active flag
    // is untouched.
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDisable", "OnEnable", "OnDisable"}));
    log.clear();
    parent->SetActive(true);
    Object::Destroy(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"OnEnable"}));  // deferred: still there this frame
    Frame();
    // The doomed object still gets its Update in this frame; OnDisable comes before OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"OnEnable", "Update", "OnDisable", "OnDestroy"}));
}

TEST_F(ObjectModelTest, HandlesReadNullAfterDestroy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = Child(root, "Child");
    auto* img = child->AddComponent<Image>();
    Handle<GameObject> hRoot(root), hChild(child);
    Handle<Image> hImg(img);
    // A handle to a base type can be made from a handle to the derived one, and it goes null
    // together with it.
    Handle<Component> hAsBase(hImg);

    Object::Destroy(root);
    Object::Destroy(root);  // twice is harmless
    EXPECT_TRUE(hChild);    // deferred to the frame's Destroy phase
    // Destroying root takes the whole subtree along, so the handles to the child and its Image go
    // null too.
    Frame();
    EXPECT_FALSE(hRoot);
    EXPECT_FALSE(hChild);
    EXPECT_EQ(hImg.get(), nullptr);
    EXPECT_EQ(hAsBase, nullptr);

    // Destroying one component leaves its object alone.
    GameObject* o = GameObject::Create("O");
    Handle<Image> only(o->AddComponent<Image>());
    // The immediate form needs no frame: the handle is null on the next line.
    Object::DestroyImmediate(only.get());
    EXPECT_FALSE(only);
    EXPECT_EQ(o->GetComponent<Image>(), nullptr);
    Object::Destroy(o->transform());  // refused: an object always has its transform
    Frame();
    EXPECT_NE(o->transform(), nullptr);
}

TEST_F(ObjectModelTest, DestroyAllChildrenAndLayers) {
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < 5; ++i) Child(Child(root, "C"), "G");
    root->SetLayerRecursively(5);
    EXPECT_EQ(root->transform()->FindDeep("G")->gameObject()->layer(), 5);
    root->transform()->DestroyAllChildren();
    // Destruction is deferred here as well, so the count still reads 5 until the frame has run.
    EXPECT_EQ(root->transform()->childCount(), 5);
    Frame();
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(ObjectModelTest, ComponentsByTypeAndByName) {
    GameObject* root = GameObject::Create("Root", nullptr, true);
    GameObject* hidden = Child(root, "Hidden", false);
    auto* img = hidden->AddComponent<Image>();
    // The hidden child is skipped by default; passing true includes inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Image>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Image>(true), img);
    EXPECT_EQ(hidden->GetComponent("Image"), img);
    EXPECT_EQ(hidden->GetComponent("Graphic"), nullptr);  // by name means the exact type
    EXPECT_NE(hidden->GetComponent<Graphic>(), nullptr);
    // The capture has to exist before the failing call so that it sees the error.
    LogCapture capture;
    EXPECT_EQ(root->AddComponent("NoSuchThing"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "NoSuchThing"));
    EXPECT_NE(root->AddComponent("Image"), nullptr);
}
