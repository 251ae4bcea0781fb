#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quillot {

// An array that grows by chunks of a fixed number of items: growing never
// moves what is there, and it holds at most one chunk more than it needs,
// where a vector doubling its storage may hold twice what it needs and, while
// it moves, three times. For indexes of hundreds of thousands of records.
// Emptied, it keeps its chunks.
template <class Item, std::size_t kChunkItems = 4096> class ChunkedArray {
public:
    std::size_t size() const { return m_size; }

    Item& operator[](std::size_t index) {
        return m_chunks[index / kChunkItems][index % kChunkItems];
    }
    const Item& operator[](std::size_t index) const {
        return m_chunks[index / kChunkItems][index % kChunkItems];
    }

    void push_back(const Item& item) {
        if (m_size == m_chunks.size() * kChunkItems) {
            m_chunks.push_back(std::make_unique_for_overwrite<Item[]>(kChunkItems));
        }
        (*this)[m_size++] = item;
    }

    void clear() { m_size = 0; }

    // Calls `visit(item)` on every item in order, a chunk at a time.
    template <class Visit> void ForEach(Visit visit) {
        std::size_t left = m_size;
        for (std::size_t chunk = 0; left > 0; ++chunk) {
            const std::size_t count = left < kChunkItems ? left : kChunkItems;
            Item* items = m_chunks[chunk].get();
            for (std::size_t index = 0; index < count; ++index) {
                visit(items[index]);
            }
            left -= count;
        }
    }

    std::size_t CapacityBytes() const {
        return m_chunks.size() * kChunkItems * sizeof(Item) +
               m_chunks.capacity() * sizeof(m_chunks[0]);
    }

private:
    std::vector<std::unique_ptr<Item[]>> m_chunks;
    std::size_t m_size = 0;
};

} // namespace quillot
