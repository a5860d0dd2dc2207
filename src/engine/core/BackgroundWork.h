#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <vector>

/// Work on a thread of its own that no frame waits for. A simulated clock, which runs frames far faster than real
/// time, waits for all of it before each frame (`AwaitAll`), as it does for scene loads, so that it sees the work
/// take no time at all.
class BackgroundWork {
public:
    template <class Work>
    static auto Start(Work work) -> std::shared_future<decltype(work())> {
        std::shared_future<decltype(work())> result = std::async(std::launch::async, std::move(work)).share();
        Add([result] { result.wait(); }, [result] { return IsReady(result); });
        return result;
    }

    /// Returns once every piece of work started so far has ended.
    static void AwaitAll();

    template <class Result>
    static bool IsReady(const std::shared_future<Result>& result) {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    struct Piece {
        std::function<void()> await;
        std::function<bool()> isReady;
    };

    static void Add(std::function<void()> await, std::function<bool()> isReady);

    static std::mutex _mutex;
    static std::vector<Piece> _pieces;
};
