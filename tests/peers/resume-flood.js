// Floods a server for SECONDS from ADDRESSES loopback addresses of 127.4.0.0/16, CONNECTIONS each: each seats itself in
// a match against a bot where its address's rooms allow, and then asks for its own seat with the right token, with a
// frame of chatter beside each request, as fast as the server answers. With ADDRESSES 0 it is instead an honest pair
// from 127.3.0.1 and 127.3.0.2 that toggles ready in a lobby 4 times a second, and prints its answers' times in ms.
// Usage: resume-flood.js URL ADDRESSES CONNECTIONS SECONDS
const { io } = require("socket.io-client");
const [url, addresses, perAddress, seconds] = process.argv.slice(2).map((value, i) => (i === 0 ? value : Number(value)));

const profile = (appVersion = "1.0.0") => ({ name: "Eve", characterId: "Char_1", coins: 0, appVersion });
const connect = (localAddress) =>
    new Promise((resolve) => {
        const socket = io(url, { transports: ["websocket"], reconnection: false, forceNew: true, localAddress });
        socket.on("connect", () => resolve(socket));
        socket.on("connect_error", () => resolve(null));
    });
const ask = (socket, cmd, data = null) =>
    socket.timeout(10000).emitWithAck("room:req", { cmd, data }).then((answer) => answer.err, () => -1);
const stats = { connected: 0, dropped: 0, requests: 0, ok: 0, rateLimited: 0, other: 0 };
let running = true;

async function attacker(address, index) {
    const socket = await connect(address);
    if (!socket) return;
    ++stats.connected;
    socket.on("disconnect", () => ++stats.dropped);
    let start = null;
    socket.on("room:cmd", (push) => push.cmd === 451 && (start = push.data));
    ask(socket, 301, { profile: profile(`${100 + index}.0`) });
    while (running && socket.connected) {
        const batch = Array.from({ length: 10 }, () => {
            socket.emit("chatter", {});
            ++stats.requests;
            const asked = start
                ? ask(socket, 502, { code: start.code, seat: start.mySeat, token: start.resumeToken })
                : ask(socket, 105, { ready: true });
            return asked.then((err) => (err === 0 ? ++stats.ok : err === 14 ? ++stats.rateLimited : ++stats.other));
        });
        await Promise.all(batch);
    }
}

async function honestPair() {
    const [host, guest] = [await connect("127.3.0.1"), await connect("127.3.0.2")];
    const { data } = await host.emitWithAck("room:req", { cmd: 101, data: { profile: profile(), config: {} } });
    await ask(guest, 102, { code: data.code, profile: profile() });
    const times = [];
    let refused = 0;
    for (let ready = true; running; ready = !ready) {
        const asked = process.hrtime.bigint();
        if ((await ask(guest, 105, { ready })) !== 0) ++refused;
        times.push(Number(process.hrtime.bigint() - asked) / 1e6);
        await new Promise((resolve) => setTimeout(resolve, 250));
    }
    times.sort((a, b) => a - b);
    const at = (share) => times[Math.min(times.length - 1, Math.floor(times.length * share))];
    return { answers: times.length, refused, p50: at(0.5), p99: at(0.99), max: at(1), connected: guest.connected };
}

async function main() {
    setTimeout(() => (running = false), seconds * 1000);
    if (addresses === 0) return honestPair();
    for (let a = 0; a < addresses; ++a) {
        for (let c = 0; c < perAddress; ++c) attacker(`127.4.${a >> 8}.${(a & 255) + 1}`, a * perAddress + c);
    }
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000 + 500));
    return stats;
}

main()
    .then((result) => console.log(JSON.stringify(result)))
    .finally(() => process.exit());
