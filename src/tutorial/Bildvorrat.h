#pragma once
// The pictures of the pages next to the one shown, decoded ahead on helper threads, so that a step
// to either neighbour finds them ready. Only images are made there; pixmaps stay on the GUI thread.

#include <QImage>
#include <QThreadPool>
#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace lumo {
class Containerdatei;
}

namespace tutorial {

class Bildvorrat {
public:
    Bildvorrat();
    ~Bildvorrat(); // waits for the helpers

    // The picture of Tutorial.lumo under the id: the one decoded ahead (waiting for it if it is still
    // being decoded), else decoded now. A null image when the container lacks it.
    QImage Bild(int id);
    // Keeps the pictures of the page n and of its neighbours, starts decoding those not yet there
    // and forgets the rest.
    void UmSeite(int n);

private:
    std::mutex sperre_;
    QThreadPool helfer_;
    // The container the pictures came from: a container changed on disk makes them void.
    std::shared_ptr<const lumo::Containerdatei> quelle_;
    std::map<int, std::shared_future<QImage>> bilder_;
};

} // namespace tutorial
