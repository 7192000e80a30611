#pragma once

namespace standin {

/// Reply codes of the stand-in. Codes above 2000 mean success; the game shows the text of any other code.
namespace Code {
constexpr int kSuccess = 2001;
/// Not enough ingots: the game offers the top-up page.
constexpr int kNoGold = 1004;
constexpr int kUnknownAction = 1011;
constexpr int kBadSignature = 1012;
constexpr int kNoSession = 1013;
constexpr int kBadParameter = 1014;
constexpr int kWrongPassword = 1015;
constexpr int kAccountExists = 1016;
constexpr int kBadName = 1017;
constexpr int kNotAllowed = 1018;
}  // namespace Code

}  // namespace standin
