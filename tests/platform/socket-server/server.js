// node server.js PORT [KEY CERTIFICATE]: prints the port once it listens, then a line for each thing that happens.
const fs = require("fs");
const { Server } = require("socket.io");

const [port, key, certificate] = process.argv.slice(2);
const hello = (request, response) => response.end("hello");
const web = key
  ? require("https").createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(certificate) }, hello)
  : require("http").createServer(hello);
const io = new Server(web, { pingInterval: 100, pingTimeout: 30000 });

io.of("/locked").use((socket, next) => next(new Error("keep out")));

io.of("/game").on("connection", (socket) => {
  socket.conn.on("heartbeat", () => console.log("pong"));
  socket.onAny((event, argument) => console.log(event, JSON.stringify(argument)));
  socket.on("disconnect", (reason) => console.log("left:", reason));
  socket.on("kick", () => socket.disconnect());
  socket.on("deal", () => {
    for (const payload of ["15", 15, "₹ \"x\"", '{"id":7}', { id: 7 }, [1, "a"]]) socket.emit("card", payload);
    socket.emit("card");
  });
});

web.listen(Number(port), "127.0.0.1", () => console.log(web.address().port));
// Never outlive the test.
process.stdin.on("end", () => process.exit()).resume();
