/*
 * Keeps the frames of held pictures as decoded pixels or textures, with worker threads to decode
 * them. hold makes the entries and queues jobs; work puts results into done_; collect moves those
 * into the entries, where texture, pixels and prepare find them. The mutex guards jobs_, busy_,
 * done_ and stopping_, while entries_, order_ and failed_ are used without it, so apart from the
 * workers' own loop the store must be used from one thread. busy_ holds a frame's key from
 * queueing until its result is collected or its job dropped, so a frame is not decoded twice at
 * once.
 */
#include "runtime/sdl/picture_store.h"

#include <malloc.h>

#include <algorithm>
#include <optional>

#include "runtime/sdl/asset_files.h"
#include "runtime/sdl/png_decode.h"

namespace rt {

namespace {

// Decoding is most of what a room change costs; two cores share it while the frame loop
// goes on, and the loop's own decodes a frame that it must draw and no worker has begun.
// More workers shorten no first frame measurably (bench/README.md) and keep more frames
// in flight when rooms change fast.
int worker_count() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may give 0 when the number is unknown, and the clamp then still leaves
    // one worker. Two cores give 1, three or more give 2.
    return std::clamp(cores - 1, 1, 2);
}

int frame_index(const Picture& picture, int frame) {
    const int frames = std::max(1, picture.frames);
    // Wraps in both directions: of 4 frames, 5 gives 1, and -1 gives (-1 + 4) % 4 = 3. A count of
    // 0 is taken as 1, so nothing is divided by zero.
    return ((frame % frames) + frames) % frames;
}

}  // namespace

// The manifest is kept as a pointer, so it must outlive the store. The workers start before the
// first pictures are queued and wait for them.
PictureStore::PictureStore(std::filesystem::path asset_dir, const Manifest* manifest, System& log,
                           const std::vector<Picture>& first)
    : asset_dir_(std::move(asset_dir)), manifest_(manifest), log_(log) {
#ifdef M_MMAP_THRESHOLD
    // Pixels come and go in blocks of megabytes, decoded on one thread and freed on another.
    // Left to itself, glibc's malloc keeps such blocks in its heaps once they have been
    // freed, so memory would grow with the rooms visited after all; from this size up, every
    // block is mapped from the system and given back when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    for (int i = 0; i < worker_count(); ++i) {
        workers_.emplace_back([this] { work(); });
    }
    std::vector<const Picture*> held;
    for (const Picture& p : first) {
        held.push_back(&p);
    }
    hold(held);
}

PictureStore::~PictureStore() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Waiting jobs are dropped, but a decode already begun is finished before its worker can
        // be joined.
        jobs_.clear();
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void PictureStore::hold(const std::vector<const Picture*>& pictures) {
    std::set<std::string> wanted;
    for (const Picture* p : pictures) {
        wanted.insert(p->name);
    }
    // The old room's pictures go before the new room's come.
    std::erase_if(entries_, [&](const auto& e) { return !wanted.contains(e.first); });
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [&](const Job& job) {
            const bool dropped = !wanted.contains(job.key.first);
            if (dropped) {
                // Without this, queue would take the frame for one on its way if the picture came
                // back, and await would wait for a result that no one makes. A job that a worker
                // has begun keeps its key, and its result is used if the picture is held again by
                // then.
                busy_.erase(job.key);
            }
            return dropped;
        });
    }
    order_.clear();
    for (const Picture* p : pictures) {
        entry_of(*p);
        order_.push_back(p->name);
    }
}

PictureStore::Entry& PictureStore::entry_of(const Picture& picture) {
    auto [it, made] = entries_.try_emplace(picture.name, Entry{.picture = picture});
    Entry& e = it->second;
    if (made) {
        e.frames.resize(static_cast<std::size_t>(std::max(1, picture.frames)));
        // A picture that failed before starts out failed, so a later visit neither decodes nor
        // logs it again.
        e.failed = failed_.contains(picture.name);
        for (int k = 0; k < picture.frames && !e.failed; ++k) {
            queue(e, k);
        }
    }
    return e;
}

void PictureStore::queue(const Entry& entry, int frame) {
    Job job{{entry.picture.name, frame},
            entry.picture,
            picture_file(asset_dir_, entry.picture, frame),
            cooked_file(manifest_, picture_path(entry.picture, frame))};
    {
        const std::lock_guard lock(mutex_);
        if (!busy_.insert(job.key).second) {
            return;  // already on its way
        }
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void PictureStore::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The lock is let go for the decode, so that the other threads can queue, take and collect
        // meanwhile.
        lock.unlock();
        Done done = decode(job);
        lock.lock();
        done_.push_back(std::move(done));
        // One condition serves both idle workers and the thread that waits for results, so all are
        // woken: notify_one could wake just another worker.
        changed_.notify_all();
    }
}

// Reads and decodes the frame's file. Bytes that match the manifest's checksum need no
// second check by the decoder.
PictureStore::Done PictureStore::decode(const Job& job) {
    const CookedBytes read = read_cooked(job.file, job.cooked);
    if (!read.problem.empty()) {
        return {job.key, nullptr, read.problem};
    }
    DecodedPng png = decode_png(read.bytes, texture_width(job.picture), texture_height(job.picture),
                                job.cooked != nullptr);
    return {job.key, std::move(png.pixels), png.problem};
}

void PictureStore::collect() {
    std::vector<Done> finished;
    {
        const std::lock_guard lock(mutex_);
        finished.swap(done_);
        for (const Done& d : finished) {
            busy_.erase(d.key);
        }
    }
    for (Done& d : finished) {
        const auto it = entries_.find(d.key.first);
        if (it == entries_.end() || it->second.failed) {
            continue;  // no longer held
        }
        Entry& e = it->second;
        Frame& frame = e.frames[static_cast<std::size_t>(d.key.second)];
        if (!d.problem.empty()) {
            fail(e, picture_file(asset_dir_, e.picture, d.key.second).string() + " " + d.problem);
        } else if (!frame.decoded) {
            frame.pixels = std::move(d.pixels);
            frame.decoded = true;
        }
    }
}

void PictureStore::fail(Entry& entry, const std::string& what) {
    entry.failed = true;
    // One bad frame takes out the whole picture. The frames are emptied in place and the vector
    // keeps its length, so references to them and loops over them, as in prepare, stay valid.
    for (Frame& frame : entry.frames) {
        frame = Frame{};
    }
    failed_.insert(entry.picture.name);
    log_.debug("error: picture " + entry.picture.name + ": " + what + "; it is left out");
}

// Returns once the frame is decoded or the picture has failed. A job still in the queue is decoded
// here, one that a worker has begun is waited for, and a frame with neither is queued, to be found
// by the next round.
void PictureStore::await(Entry& entry, int frame) {
    const Key key{entry.picture.name, frame};
    const auto waiting = [&] {
        return !entry.failed && !entry.frames[static_cast<std::size_t>(frame)].decoded;
    };
    collect();
    while (waiting()) {
        std::optional<Job> mine;
        bool on_its_way = true;
        {
            std::unique_lock lock(mutex_);
            const auto queued = std::find_if(jobs_.begin(), jobs_.end(),
                                             [&](const Job& j) { return j.key == key; });
            if (queued != jobs_.end()) {
                mine = std::move(*queued);  // no worker has begun it: decode it here, now
                jobs_.erase(queued);
            } else if (busy_.contains(key)) {
                // The result stays in done_ until this same thread collects it, so the wait cannot
                // miss it.
                changed_.wait(lock, [&] {
                    return std::any_of(done_.begin(), done_.end(),
                                       [&](const Done& d) { return d.key == key; });
                });
            } else {
                on_its_way = false;
            }
        }
        if (mine) {
            Done done = decode(*mine);
            const std::lock_guard lock(mutex_);
            done_.push_back(std::move(done));
        } else if (!on_its_way) {
            queue(entry, frame);
        }
        collect();
    }
}

PictureStore::Frame* PictureStore::ready_frame(const Picture& picture, int frame) {
    Entry& e = entry_of(picture);
    const int k = frame_index(e.picture, frame);
    await(e, k);
    return e.failed ? nullptr : &e.frames[static_cast<std::size_t>(k)];
}

void PictureStore::make_texture(SDL_Renderer& renderer, Entry& entry, Frame& frame) {
    frame.texture.reset(SDL_CreateTextureFromSurface(&renderer, frame.pixels.get()));
    if (!frame.texture) {
        fail(entry, std::string("cannot be shown: ") + SDL_GetError());
        return;
    }
    // The texture now holds the picture, so the pixels are freed unless pixels() has asked for
    // them.
    if (!entry.for_surfaces) {
        frame.pixels.reset();
    }
}

SDL_Texture* PictureStore::texture(SDL_Renderer& renderer, const Picture& picture, int frame) {
    Frame* f = ready_frame(picture, frame);
    if (f != nullptr && !f->texture) {
        make_texture(renderer, entries_.at(picture.name), *f);
    }
    return f != nullptr ? f->texture.get() : nullptr;
}

SDL_Surface* PictureStore::pixels(const Picture& picture, int frame) {
    Entry& e = entry_of(picture);
    // Set before the frame is fetched, so that a later make_texture keeps the pixels.
    e.for_surfaces = true;
    Frame& f = e.frames[static_cast<std::size_t>(frame_index(e.picture, frame))];
    if (f.decoded && !f.pixels) {
        f.decoded = false;  // given to its texture and let go: decoded again
    }
    Frame* ready = ready_frame(picture, frame);
    return ready != nullptr ? ready->pixels.get() : nullptr;
}

// Makes textures one at a time until none is left to make or `until` has passed. The time is
// looked at before each frame, so the last texture begun may overrun it.
void PictureStore::prepare(SDL_Renderer& renderer, std::chrono::steady_clock::time_point until) {
    for (;;) {
        collect();
        bool made = false;
        for (const std::string& name : order_) {
            Entry& e = entries_.at(name);
            for (Frame& f : e.frames) {
                if (std::chrono::steady_clock::now() >= until) {
                    return;
                }
                if (!e.failed && f.pixels && !f.texture) {
                    make_texture(renderer, e, f);
                    made = true;
                }
            }
        }
        if (!made) {
            std::unique_lock lock(mutex_);
            if (busy_.empty() ||
                !changed_.wait_until(lock, until, [&] { return !done_.empty(); })) {
                return;  // nothing more on its way, or the time has come
            }
        }
    }
}

void PictureStore::forget_textures() {
    for (auto& [name, e] : entries_) {
        for (std::size_t k = 0; k < e.frames.size(); ++k) {
            Frame& f = e.frames[k];
            f.texture.reset();
            // Frames whose pixels were freed have nothing left to make a texture from and are
            // decoded again; the others can get a new texture from the pixels they kept.
            if (f.decoded && !f.pixels && !e.failed) {
                f.decoded = false;
                queue(e, static_cast<int>(k));
            }
        }
    }
}

PictureStore::Usage PictureStore::usage() const {
    Usage u;
    for (const auto& [name, e] : entries_) {
        ++u.pictures;
        // Counts four bytes a pixel: 640x480 gives 1,228,800. A frame with both pixels and a
        // texture counts in both sums.
        const std::size_t frame_bytes = static_cast<std::size_t>(texture_width(e.picture)) *
                                        static_cast<std::size_t>(texture_height(e.picture)) * 4;
        for (const Frame& f : e.frames) {
            u.pixel_bytes += f.pixels ? frame_bytes : 0;
            u.texture_bytes += f.texture ? frame_bytes : 0;
        }
    }
    return u;
}

}  // namespace rt
