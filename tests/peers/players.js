// Two reference clients play a room match, while others send what they should not. Prints "ok" or what went wrong.
// Usage: players.js URL CLIP_FILE
const assert = require("assert").strict;
const { on, once } = require("events");
const { io } = require("socket.io-client");
const WebSocket = require("ws");
const url = process.argv[2];
const clip = require("fs").readFileSync(process.argv[3]);

function player(name) {
    const socket = io(url, { transports: ["websocket"], reconnection: false, forceNew: true });
    const pushes = on(socket, "room:cmd");
    return {
        socket,
        profile: { name, characterId: "Char_1", coins: 0, appVersion: "1.0.0" },
        ask: (cmd, data = null, ...bytes) => socket.emitWithAck("room:req", { cmd, data }, ...bytes),
        async next(cmd) {
            for (;;) {
                const [push] = (await pushes.next()).value;
                if (push.cmd === cmd) return push.data;
            }
        },
    };
}

async function expectCutOff(frames) {
    const socket = new WebSocket(url.replace("http", "ws") + "/socket.io/?EIO=4&transport=websocket");
    socket.on("error", () => {});
    await once(socket, "open");
    for (const frame of frames) socket.send(frame);
    // A ping is answered, so only the frames above can end the connection.
    socket.on("message", (data) => data.toString() === "2" && socket.send("3"));
    await new Promise((resolve) => socket.on("close", resolve));
}

const badConnections = () => [
    ['42["room:req",{}]'],
    ["40", "40"],
    ["40", "nonsense"],
    ["40", "42{}"],
    ["40", Buffer.from([1, 2, 3])],
    ["40", '459999-["room:req"]'],
    ["40", `42["room:req",${"[".repeat(1000)}${"]".repeat(1000)}]`],
    ["40", `42["room:req","${"x".repeat(5000)}"]`],
    ["40", '451-["room:req",{"_placeholder":true,"num":0}]', Buffer.alloc(100000)],
    ["40", ...Array(5000).fill("6")],
].map(expectCutOff);

async function main() {
    const players = [player("Ánh 🎤"), player("Bob")];
    const [host, guest] = players;
    const { code } = (await host.ask(101, { profile: host.profile, config: { maxSlots: 2 } })).data;
    assert.deepEqual(await guest.ask(102, { code, profile: guest.profile }), { err: 0, data: { code, seat: 1 } });
    assert.equal((await guest.next(151)).seats[0].profile.name, "Ánh 🎤");
    assert.deepEqual(await guest.ask(106), { err: 6 });
    await guest.ask(105, { ready: true });
    await host.ask(106);

    for (let round = 1; round <= 3; ++round) {
        await Promise.all(players.map((one) => one.ask(402, { round })));
        await Promise.all(players.map((one) => one.next(452)));
        if (round === 2) await Promise.all(badConnections());
        assert.deepEqual(await host.ask(401, { round }, Buffer.alloc(32769)), { err: 12 });
        for (const one of players) assert.deepEqual(await one.ask(401, { round, durationMs: 500 }, clip), { err: 0 });
        for (const one of players) assert.equal((await one.next(453)).clips[1], clip.toString("base64"));
    }
    for (const one of players) assert.deepEqual((await one.next(455)).ranks, { 0: 1, 1: 1 });

    for (let pings = 0; pings < 2; ++pings) await once(host.socket.io, "ping");
    assert.ok(host.socket.connected);
    const [refusal] = await once(io(url + "/admin", { transports: ["websocket"], forceNew: true }), "connect_error");
    assert.equal(refusal.message, "Invalid namespace");
}

main()
    .then(() => console.log("ok"), console.log)
    .finally(() => process.exit());
