// What the sample's game server speaks. game_server.py says what it does with each message.
namespace cpp Game

enum MessageId {
    JOIN = 1,
    CHAT = 2,
    PROFILE = 3,
    BLOB = 4,
    DIGEST = 5,
    REPLAY = 6,
    LEAVE = 7,
}

struct Join {
    1: string name
}

struct Chat {
    // Filled in by the server, and empty in its own announcements.
    1: string name
    2: string text
}

struct Item {
    1: i16 kind
    2: list<Item> contents
}

struct Profile {
    1: string name
    2: i32 level
    3: i64 gold
    4: double rating
    5: bool online
    6: i8 rank
    7: list<Item> items
    8: map<string, i32> scores
    9: set<i32> badges
}

struct Blob {
    1: binary data
    2: bool compressReply
}

struct Digest {
    1: string md5
}
