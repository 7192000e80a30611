/*
 * Splits a fragment tag into grade and kind and prices it by grade.
 */
#include "game/NirvanaFragments.h"

namespace standin {

namespace {
constexpr int kGradeStep = 100;
constexpr int kDrugPerGrade = 10;
constexpr int kCoinsPerGrade = 50;
}  // namespace

int NirvanaFragments::gradeOf(int tag) {
    // 8302 gives grade 3 and kind 2, so it brings 30 drug points and 150 coins; 8300 has kind 0
    // and is rejected, which makes both prices 0.
    const int grade = (tag - kBase) / kGradeStep;
    const int kind = (tag - kBase) % kGradeStep;
    return tag > kBase && grade >= 1 && grade <= kGrades && kind >= 1 && kind <= kKinds ? grade : 0;
}

int NirvanaFragments::drugPrice(int tag) { return kDrugPerGrade * gradeOf(tag); }
int NirvanaFragments::coinPrice(int tag) { return kCoinsPerGrade * gradeOf(tag); }

}  // namespace standin
