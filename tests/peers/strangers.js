// Reference clients at loopback addresses of their own, one of them trying to crowd out the others.
// Prints "ok" or what went wrong. Usage: strangers.js URL CASE CLIP_FILE TAKE_FILE (a take of full size)
const assert = require("assert").strict;
const { once } = require("events");
const http = require("http");
const { io } = require("socket.io-client");
const [url, name, clipFile, takeFile] = process.argv.slice(2);

const [Ok, BadRequest, NotFound, RoomPlaying, SessionExpired, RateLimited, ServerBusy] = [0, 1, 3, 5, 13, 14, 15];
const [CreateRoom, JoinRoom, SetReady, StartMatch, FindMatch, CancelFind, Resume] = [101, 102, 105, 106, 301, 302, 502];
const [SubmitClip, RoundLoaded] = [401, 402];
const [MatchStart, RoundPrepare, RoundReveal, MatchResult, PlayerDisconnected, PlayerReconnected] = [
    451, 452, 453, 455, 456, 457,
];

const profile = (appVersion = "1.0.0") => ({ name: "Guest", characterId: "Char_1", coins: 0, appVersion });
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function connect(address, forwardedFor) {
    const socket = io(url, {
        transports: ["websocket"],
        reconnection: false,
        forceNew: true,
        localAddress: address,
        extraHeaders: forwardedFor ? { "X-Forwarded-For": forwardedFor } : {},
    });
    socket.pushes = [];
    socket.on("room:cmd", (push) => socket.pushes.push(push));
    socket.gone = new Promise((resolve) => socket.on("disconnect", resolve));
    return new Promise((resolve, reject) => {
        socket.once("connect", () => resolve(socket));
        socket.once("connect_error", (error) => reject(Object.assign(error, { socket })));
    });
}

async function isRefused(address, forwardedFor) {
    try {
        (await connect(address, forwardedFor)).close();
        return false;
    } catch (error) {
        error.socket.close();
        return true;
    }
}

// A place given back is free again once the server has seen the close.
async function connectSoon(address, forwardedFor) {
    for (let tries = 0; ; ++tries) {
        try {
            return await connect(address, forwardedFor);
        } catch (error) {
            error.socket.close();
            if (tries === 100) throw error;
            await pause(20);
        }
    }
}

function get(localAddress, path) {
    const { hostname, port } = new URL(url);
    return new Promise((resolve, reject) => {
        http.get({ hostname, port, path, localAddress }, (response) => {
            response.resume();
            response.on("end", () => resolve(response.statusCode));
        }).on("error", reject);
    });
}

const connectMany = (count, address, forwardedFor) =>
    Promise.all(Array.from({ length: count }, () => connect(address, forwardedFor)));

const ask = async (socket, cmd, data = null, ...bytes) =>
    (await socket.emitWithAck("room:req", { cmd, data }, ...bytes)).err;
const askFor = (socket, cmd, data = null) => socket.emitWithAck("room:req", { cmd, data });

async function nextPush(socket, cmd) {
    for (;;) {
        const push = socket.pushes.find((one) => one.cmd === cmd);
        if (push) return push.data;
        await once(socket, "room:cmd");
    }
}

// Two players from `address` in a room of two that starts its match.
async function playMatch(address) {
    const [host, guest] = await connectMany(2, address);
    const config = { maxSlots: 2, fillPlayers: false };
    const { err, data } = await askFor(host, CreateRoom, { profile: profile(), config });
    assert.equal(err, Ok, `a room for ${address}`);
    assert.equal(await ask(guest, JoinRoom, { code: data.code, profile: profile() }), Ok);
    assert.equal(await ask(guest, SetReady, { ready: true }), Ok);
    assert.equal(await ask(host, StartMatch), Ok);
    await nextPush(host, MatchStart);
    return [host, guest];
}

// The server allows 3 connections to an address.
async function connections() {
    const attacker = await connectMany(3, "127.0.0.2");
    assert.ok(await isRefused("127.0.0.2"), "a fourth connection");
    assert.ok(await isRefused("127.0.0.2", "127.0.0.5"), "a forged forwarded address from an untrusted peer");
    await connectMany(3, "127.0.0.3");

    attacker[0].close();
    await connectSoon("127.0.0.2");
}

// The server trusts the proxy 127.0.0.9 and allows 3 connections to an address.
async function proxy() {
    await connectMany(3, "127.0.0.9", "203.0.113.7");
    const refusals = [
        "203.0.113.7",
        "198.51.100.1, 203.0.113.7", // a client may write what it likes before what the proxy saw
        "203.0.113.7, 127.0.0.9", // a second trusted proxy
    ];
    for (const forwardedFor of refusals) assert.ok(await isRefused("127.0.0.9", forwardedFor), forwardedFor);
    await connectMany(3, "127.0.0.9", "203.0.113.8");
    // Without the header the proxy is asking for itself.
    await connectMany(3, "127.0.0.9");
    assert.ok(await isRefused("127.0.0.9"));
}

// Searches that nobody can join, each of its own release, fill an address's share of rooms.
async function searches() {
    const attacker = await connectMany(9, "127.0.0.2");
    for (let i = 0; i < 8; ++i) assert.equal(await ask(attacker[i], FindMatch, { profile: profile(`${i + 2}.0`) }), Ok);
    assert.equal(await ask(attacker[8], FindMatch, { profile: profile("20.0") }), ServerBusy);
    assert.equal(await ask(attacker[8], CreateRoom, { profile: profile(), config: {} }), ServerBusy);

    const [player] = await connectMany(1, "127.0.0.3");
    assert.equal(await ask(player, CreateRoom, { profile: profile(), config: {} }), Ok);
    // A family behind one router.
    await Promise.all(Array.from({ length: 4 }, () => playMatch("127.0.0.4")));
}

// Matches against a bot that are hung up at once still count, while they wait for their players to come back.
async function abandoned() {
    for (let i = 0; i < 8; ++i) {
        const socket = await connectSoon("127.0.0.2");
        assert.equal(await ask(socket, FindMatch, { profile: profile() }), Ok);
        await nextPush(socket, MatchStart);
        socket.close();
    }
    const socket = await connectSoon("127.0.0.2");
    assert.equal(await ask(socket, FindMatch, { profile: profile() }), ServerBusy);

    const [player] = await connectMany(1, "127.0.0.3");
    assert.equal(await ask(player, FindMatch, { profile: profile() }), Ok);
    await nextPush(player, MatchStart);
}

// Ten failed joins and resumes from one address, over as many connections as it likes, and its guessing stops.
async function guesses() {
    const [host, player] = await connectMany(2, "127.0.0.3");
    const { data } = await askFor(host, CreateRoom, { profile: profile(), config: {} });
    const guesses = [
        [JoinRoom, { code: "ZZZZZZ", profile: profile() }, NotFound],
        [Resume, { code: "ZZZZZZ", seat: 0, token: "x" }, NotFound],
    ];
    for (let i = 0; i < 5; ++i) {
        const [socket] = await connectMany(1, "127.0.0.2");
        for (const [cmd, request, answer] of guesses) assert.equal(await ask(socket, cmd, request), answer);
        socket.close();
    }
    const [attacker] = await connectMany(1, "127.0.0.2");
    for (const [cmd, request] of guesses) assert.equal(await ask(attacker, cmd, request), RateLimited);
    // Even a right guess, or the refusal would tell it apart.
    assert.equal(await ask(attacker, JoinRoom, { code: data.code, profile: profile() }), RateLimited);

    assert.equal(await ask(player, JoinRoom, { code: "ZZZZZZ", profile: profile() }), NotFound);
    assert.equal(await ask(player, JoinRoom, { code: data.code, profile: profile() }), Ok);
}

// The server has 5 places and allows 4 to an address.
async function fullTable() {
    const attacker = await connectMany(4, "127.0.0.2");
    assert.equal(await ask(attacker[0], CreateRoom, { profile: profile(), config: {} }), Ok);
    const [neighbour] = await connectMany(1, "127.0.0.4");
    assert.ok(await isRefused("127.0.0.2"));

    // Each newcomer takes the place of the attacker's oldest connection that has joined nothing.
    await connect("127.0.0.3");
    await attacker[1].gone;
    await connect("127.0.0.5");
    await attacker[2].gone;
    assert.ok(attacker[0].connected && attacker[3].connected && neighbour.connected);
    assert.ok(await isRefused("127.0.0.2"), "an address that holds most takes nobody's place");
}

// Addresses of one IPv6 /64, all through the trusted proxy 127.0.0.9, share what one address may have.
async function sixtyFour() {
    const at = (i) => `2001:db8:0:1::${(i + 1).toString(16)}`;
    const sockets = await Promise.all(Array.from({ length: 64 }, (_, i) => connect("127.0.0.9", at(i))));
    assert.ok(await isRefused("127.0.0.9", at(64)), "a 65th connection");
    for (let i = 0; i < 8; ++i) assert.equal(await ask(sockets[i], FindMatch, { profile: profile(`${i + 2}.0`) }), Ok);
    assert.equal(await ask(sockets[8], CreateRoom, { profile: profile(), config: {} }), ServerBusy);
    const guess = { code: "ZZZZZZ", profile: profile() };
    for (let i = 10; i < 20; ++i) assert.equal(await ask(sockets[i], JoinRoom, guess), NotFound);
    assert.equal(await ask(sockets[20], JoinRoom, guess), RateLimited);

    // The next /64 is someone else's.
    const [host, guesser] = await connectMany(2, "127.0.0.9", "2001:db8:0:2::1");
    assert.equal(await ask(host, CreateRoom, { profile: profile(), config: {} }), Ok);
    assert.equal(await ask(guesser, JoinRoom, guess), NotFound);
}

// The server has 5 places, allows 4 to an address and trusts the proxy 127.0.0.9.
async function proxiedEviction() {
    const household = await connectMany(2, "127.0.0.9", "203.0.113.7");
    const attacker = await connectMany(3, "127.0.0.9", "203.0.113.66");
    for (const socket of attacker) assert.equal(await ask(socket, CreateRoom, { profile: profile(), config: {} }), Ok);
    // Once the proxy has named it, the attacker holds more than the household, and so takes nobody's place.
    assert.ok(await isRefused("127.0.0.9", "203.0.113.66"));
    await pause(100);
    assert.ok(household.every((socket) => socket.connected), "the household keeps its connections");
}

// An address that has spent its guesses still resumes its own seat, and nothing else.
async function rightResume() {
    const [player, guesser] = await connectMany(2, "127.0.0.2");
    assert.equal(await ask(player, FindMatch, { profile: profile() }), Ok);
    const { code, resumeToken } = await nextPush(player, MatchStart);
    for (let i = 0; i < 10; ++i) {
        assert.equal(await ask(guesser, JoinRoom, { code: "ZZZZZZ", profile: profile() }), NotFound);
    }
    assert.equal(await ask(guesser, Resume, { code, seat: 0, token: "x" }), RateLimited);
    player.close();

    const [back] = await connectMany(1, "127.0.0.2");
    const answer = await askFor(back, Resume, { code, seat: 0, token: resumeToken });
    assert.equal(answer.err, Ok);
    assert.equal(answer.data.code, code);
    assert.equal(await ask(guesser, Resume, { code, seat: 1, token: resumeToken }), RateLimited);
    assert.equal(await ask(guesser, JoinRoom, { code: "ZZZZZZ", profile: profile() }), RateLimited);
}

// A match in play answers a join as a lobby would not: that is a guess, unless the address has a seat in it.
async function matchInPlay() {
    const [player] = await connectMany(1, "127.0.0.3");
    assert.equal(await ask(player, FindMatch, { profile: profile() }), Ok);
    const { code } = await nextPush(player, MatchStart);
    const [neighbour] = await connectMany(1, "127.0.0.3");
    for (let i = 0; i < 12; ++i) assert.equal(await ask(neighbour, JoinRoom, { code, profile: profile() }), RoomPlaying);

    const [guesser] = await connectMany(1, "127.0.0.2");
    for (let i = 0; i < 10; ++i) assert.equal(await ask(guesser, JoinRoom, { code, profile: profile() }), RoomPlaying);
    assert.equal(await ask(guesser, JoinRoom, { code, profile: profile() }), RateLimited);
}

const [RoomClosed] = [152];

// One lobby for each of `count` connections from `address`.
async function holdLobbies(count, address) {
    const sockets = await connectMany(count, address);
    for (const socket of sockets) assert.equal(await ask(socket, CreateRoom, { profile: profile(), config: {} }), Ok);
    return sockets;
}

// 125 addresses hold the server's 1000 rooms, their share of 8 each; a newcomer takes the place of one.
async function filledRooms() {
    const attackers = (await Promise.all(Array.from({ length: 125 }, (_, i) => holdLobbies(8, `127.0.1.${i + 1}`))))
        .flat();
    const [stranger] = await connectMany(1, "127.0.1.1");
    assert.equal(await ask(stranger, CreateRoom, { profile: profile(), config: {} }), ServerBusy);

    await playMatch("127.0.0.4");
    const closed = attackers.flatMap((socket, i) => (socket.pushes.some((push) => push.cmd === RoomClosed) ? [i] : []));
    assert.equal(closed.length, 1, "one lobby makes way");
    assert.equal(closed[0] % 8, 0, "the oldest of an address that holds most");
}

// Matches against a bot hung up on from 25 addresses fill the 200 rooms; an honest room takes the place of one at once.
async function abandonedEverywhere() {
    const hangUp = async (i) => {
        for (let j = 0; j < 8; ++j) {
            const socket = await connectSoon(`127.0.1.${i + 1}`);
            // Each address searches for players of a release of its own, so that no two searches meet.
            assert.equal(await ask(socket, FindMatch, { profile: profile(`${i + 2}.0`) }), Ok);
            await nextPush(socket, MatchStart);
            socket.close();
        }
    };
    await Promise.all(Array.from({ length: 25 }, (_, i) => hangUp(i)));
    await playMatch("127.0.0.4");
}

// The server has 5 places and allows 4 to an address. Connections that have joined rooms make way too.
async function seatedTable() {
    const attacker = await holdLobbies(4, "127.0.0.2");
    const [neighbour] = await connectMany(1, "127.0.0.4");
    for (const [i, address] of ["127.0.0.3", "127.0.0.5", "127.0.0.6"].entries()) {
        await connect(address);
        await attacker[i].gone;
    }
    assert.ok(attacker[3].connected && neighbour.connected);
    assert.ok(await isRefused("127.0.0.7"), "nobody holds two more than the newcomer");
}

// The server allows an address 10 requests that take a place or ask about codes, and hardly one more for a long while,
// whatever its connections.
async function addressRequests() {
    const [player, ...others] = await connectMany(4, "127.0.0.2");
    assert.equal(await ask(player, FindMatch, { profile: profile() }), Ok);
    const { code, resumeToken } = await nextPush(player, MatchStart);
    const asked = others.flatMap((socket) => Array.from({ length: 5 }, () => ask(socket, CreateRoom, {})));
    const answers = await Promise.all(asked);
    assert.equal(answers.filter((err) => err === RateLimited).length, 6, "9 of 15 are left to the address");
    assert.equal(await ask(player, RoundLoaded, { round: 1 }), Ok, "a player's own match is no business of theirs");

    // Its player still takes their seat back.
    player.close();
    const [back] = await connectMany(1, "127.0.0.2");
    assert.equal(await ask(back, Resume, { code, seat: 0, token: resumeToken }), Ok);
    assert.equal(await ask(back, Resume, { code, seat: 0, token: "x" }), RateLimited);
    const [neighbour] = await connectMany(1, "127.0.0.3");
    assert.equal(await ask(neighbour, CancelFind), Ok);
}

// Lobbies of one address, then matches that pairs of addresses start and hang up on, fill the server's 16 rooms. An
// honest room takes the place of an abandoned match, not of the older lobbies.
async function pairedRooms() {
    const lobbies = await holdLobbies(8, "127.0.1.1");
    const pair = async (i) => {
        const [first, second] = i % 2 ? ["127.0.1.2", "127.0.1.3"] : ["127.0.1.3", "127.0.1.2"];
        const host = await connect(first);
        const guest = await connect(second);
        const config = { maxSlots: 2, fillPlayers: false };
        const { data } = await askFor(host, CreateRoom, { profile: profile(), config });
        assert.equal(await ask(guest, JoinRoom, { code: data.code, profile: profile() }), Ok);
        assert.equal(await ask(guest, SetReady, { ready: true }), Ok);
        assert.equal(await ask(host, StartMatch), Ok);
        await nextPush(host, MatchStart);
        host.close();
        guest.close();
    };
    await Promise.all(Array.from({ length: 8 }, (_, i) => pair(i)));
    await pause(100);

    await playMatch("127.0.0.4");
    await playMatch("127.0.0.5");
    assert.ok(!lobbies.some((socket) => socket.pushes.some((push) => push.cmd === RoomClosed)), "the lobbies stay");
}

// The server has 12 places and allows 4 to an address. A household of four plays two matches while an attacker holds
// four idle connections at one address and four lobbies at another, and dials from fresh ones.
async function householdInMatch() {
    const household = (await Promise.all([playMatch("127.0.0.4"), playMatch("127.0.0.4")])).flat();
    const attackers = [...(await connectMany(4, "127.0.1.1")), ...(await holdLobbies(4, "127.0.1.2"))];
    for (let i = 3; i < 9; ++i) attackers.push(await connect(`127.0.1.${i}`));
    await pause(100);
    assert.ok(household.every((socket) => socket.connected), "the household keeps its places");
    assert.equal(attackers.filter((socket) => !socket.connected).length, 6, "the attacker's make way");
}

// The server has 5 places and allows 4 to an address. Probes and fetches of the configuration on a full table, from
// an address that holds nothing and from one that holds all it may, cost no player a place.
async function getOnFullTable() {
    const players = (await Promise.all([playMatch("127.0.0.2"), playMatch("127.0.0.2")])).flat();
    const [neighbour] = await connectMany(1, "127.0.0.4");
    for (const address of ["127.0.0.3", "127.0.0.2"]) {
        assert.equal(await get(address, "/generate_204"), 204);
        assert.equal(await get(address, "/remote-config.json"), 200);
        assert.equal(await get(address, "/socket.io/?EIO=4&transport=polling"), 404);
    }
    await pause(100);
    assert.ok([...players, neighbour].every((socket) => socket.connected), "every player keeps its place");
}

// Seats asked for again and again with their right tokens, from three addresses and from a neighbour of a player in a
// match: each seat is answered its own few, and the player's requests are answered as ever.
async function resumeFlood() {
    const [player, neighbour] = await connectMany(2, "127.0.0.2");
    const flooders = [neighbour, ...(await Promise.all([1, 2, 3].map((i) => connect(`127.0.1.${i}`))))];
    const seats = await Promise.all(
        flooders.map(async (socket) => {
            // Another release than the pair's, so that they meet each other.
            assert.equal(await ask(socket, FindMatch, { profile: profile("2.0.0") }), Ok);
            return nextPush(socket, MatchStart);
        }),
    );
    const [rival] = await connectMany(1, "127.0.0.3");
    const answers = await Promise.all([player, rival].map((socket) => ask(socket, FindMatch, { profile: profile() })));
    assert.deepEqual(answers, [Ok, Ok]);
    const { code, mySeat, resumeToken } = await nextPush(player, MatchStart);
    await nextPush(rival, MatchStart);

    const floods = flooders.map((socket, i) => {
        const request = { code: seats[i].code, seat: seats[i].mySeat, token: seats[i].resumeToken };
        return Promise.all(Array.from({ length: 100 }, () => ask(socket, Resume, request)));
    });
    for (const resumed of await Promise.all(floods)) {
        const oks = resumed.filter((err) => err === Ok).length;
        assert.ok(oks >= 3 && oks <= 5, `${oks} of 100 taken from a seat's burst of 3`);
        assert.equal(resumed.filter((err) => err === RateLimited).length, 100 - oks);
    }
    assert.equal(await ask(player, Resume, { code, seat: mySeat, token: resumeToken }), Ok);
    // Its pushes went out before this answer.
    assert.equal(await ask(rival, RoundLoaded, { round: 1 }), Ok);
    const flickers = rival.pushes.filter((push) => [PlayerDisconnected, PlayerReconnected].includes(push.cmd));
    assert.equal(flickers.length, 0, "the rival sees the seat stay as it was");
}

// The server allows an address 10 requests and hardly one more for a long while. Four siblings of a player spend them
// all while it plays its match against a bot to the end.
async function siblings() {
    const clip = require("fs").readFileSync(clipFile);
    const [player, ...others] = await connectMany(5, "127.0.0.2");
    assert.equal(await ask(player, FindMatch, { profile: profile() }), Ok);
    const { rounds } = await nextPush(player, MatchStart);
    let playing = true;
    const spend = async (socket) => {
        while (playing) {
            assert.ok([BadRequest, RateLimited].includes(await ask(socket, CreateRoom, {})));
            await pause(10);
        }
    };
    const spending = Promise.all(others.map(spend));

    for (let round = 1; round <= rounds; ++round) {
        assert.equal(await ask(player, RoundLoaded, { round }), Ok, `round ${round} loaded`);
        while (!player.pushes.some((push) => push.cmd === RoundPrepare && push.data.round === round)) {
            await once(player, "room:cmd");
        }
        assert.equal(await ask(player, SubmitClip, { round, durationMs: 500 }, clip), Ok, `round ${round} taken`);
        while (!player.pushes.some((push) => push.cmd === RoundReveal && push.data.round === round)) {
            await once(player, "room:cmd");
        }
    }
    const { ranks } = await nextPush(player, MatchResult);
    assert.ok(ranks[0] >= 1, "the player is ranked");
    playing = false;
    await spending;
    const [newcomer] = await connectMany(1, "127.0.0.2");
    assert.equal(await ask(newcomer, CreateRoom, {}), RateLimited, "the siblings spent the address's requests");
}

// A lone player against a bot, its first round loaded and prepared.
async function seatInRound(address) {
    const [player] = await connectMany(1, address);
    assert.equal(await ask(player, FindMatch, { profile: profile() }), Ok);
    await nextPush(player, MatchStart);
    assert.equal(await ask(player, RoundLoaded, { round: 1 }), Ok);
    await nextPush(player, RoundPrepare);
    return player;
}

// Sixteen addresses hand the scorers eight full-size takes each, of seats of their own. A player's take, sent after
// all of theirs, waits behind at most one of each address and those being scored, never behind their backlog.
async function scorers() {
    const take = require("fs").readFileSync(takeFile);
    const addresses = Array.from({ length: 16 }, (_, i) => `127.0.1.${i + 1}`);
    const seatsOf = (address) => Promise.all(Array.from({ length: 8 }, () => seatInRound(address)));
    const flooders = (await Promise.all(addresses.map(seatsOf))).flat();
    const player = await seatInRound("127.0.0.3");

    let scored = 0;
    const flood = flooders.map(async (socket) => {
        assert.equal(await ask(socket, SubmitClip, { round: 1, durationMs: 5000 }, take), Ok, "a flooder's take");
        ++scored;
    });
    // Answered after the take before it on the same connection has been handed to the scorers.
    await Promise.all(flooders.map((socket) => ask(socket, RoundLoaded, { round: 1 })));
    const waiting = flooders.length - scored;
    assert.ok(waiting >= 64, `the flood was scored before the player's take came (${waiting} waiting)`);
    assert.equal(await ask(player, SubmitClip, { round: 1, durationMs: 5000 }, take), Ok);
    // One of each address, one for each scorer, and the answers on their way; in one queue for all, every one.
    const ahead = scored - (flooders.length - waiting);
    assert.ok(ahead < waiting / 2, `${ahead} of the ${waiting} takes waiting went first`);
    await Promise.all(flood);
}

// The server lets an address have 2 takes waiting to be scored; a third is answered RateLimited, and taken when sent
// again once one is scored, as the game does.
async function takesWaiting() {
    const take = require("fs").readFileSync(takeFile);
    const seats = await Promise.all(Array.from({ length: 6 }, () => seatInRound("127.0.0.2")));
    const submit = (socket) => ask(socket, SubmitClip, { round: 1, durationMs: 5000 }, take);
    const answers = await Promise.all(seats.map(submit));
    assert.ok(answers.includes(RateLimited), `answers ${answers}`);
    for (const [i, socket] of seats.entries()) {
        while (answers[i] === RateLimited) {
            await pause(100);
            answers[i] = await submit(socket);
        }
        assert.equal(answers[i], Ok);
    }
}

// A turn takes at least 1000 s here, so a client that asks for the next round as soon as it is revealed waits for it.
async function pace() {
    const clip = require("fs").readFileSync(clipFile);
    const player = await seatInRound("127.0.0.2");
    assert.equal(await ask(player, SubmitClip, { round: 1, durationMs: 500 }, clip), Ok);
    await nextPush(player, RoundReveal);
    assert.equal(await ask(player, RoundLoaded, { round: 2 }), Ok);
    assert.ok(!player.pushes.some((push) => push.cmd === RoundPrepare && push.data.round === 2), "round 2 began");
}

// The server lets an address open 3 WebSockets, and hardly once more for a long while, whatever it hangs up: a fourth
// waits for its turn until its head's half second is up. Its probes spend apart.
async function dials() {
    for (let i = 0; i < 3; ++i) (await connect("127.0.0.2")).close();
    assert.ok(await isRefused("127.0.0.2"), "a fourth dial");
    assert.equal(await get("127.0.0.2", "/generate_204"), 204);
    await connectMany(3, "127.0.0.3");
}

const cases = {
    connections,
    proxy,
    searches,
    abandoned,
    guesses,
    fullTable,
    sixtyFour,
    proxiedEviction,
    rightResume,
    matchInPlay,
    filledRooms,
    abandonedEverywhere,
    seatedTable,
    addressRequests,
    pairedRooms,
    householdInMatch,
    getOnFullTable,
    resumeFlood,
    siblings,
    dials,
    scorers,
    takesWaiting,
    pace,
};
cases[name]()
    .then(() => console.log("ok"), console.log)
    .finally(() => process.exit());
