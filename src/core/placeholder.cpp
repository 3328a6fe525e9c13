// Placeholder until the game code lands; dropped at merge.
namespace core {}
