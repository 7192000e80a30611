#pragma once
/// The one function the host needs from the game library: it makes the game's application
/// object, whose three callbacks the host then drives. The host owns the result.

namespace engine {
class Application;
}

engine::Application* pelnoCreateApplication();
