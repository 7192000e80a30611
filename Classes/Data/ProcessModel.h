#pragma once
/// The one instance of a model, made on its first use and kept until the process ends, so that a
/// page torn down at exit can still read it.

template <class T>
T* processModel() {
    static auto* instance = new T;
    return instance;
}
