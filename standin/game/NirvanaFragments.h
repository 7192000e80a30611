#pragma once

namespace standin {

/// Nirvana fragments (8000 + 100 × grade + kind, grades 1 to 5, kinds 1 to 3) and what selling
/// one brings: the drug points the login reply announces per fragment, and coins.
class NirvanaFragments {
public:
    static constexpr int kBase = 8000;
    static constexpr int kGrades = 5;
    static constexpr int kKinds = 3;

    /// The grade of a fragment tag, 0 when the tag is no fragment.
    static int gradeOf(int tag);
    static int drugPrice(int tag);
    static int coinPrice(int tag);
};

}  // namespace standin
