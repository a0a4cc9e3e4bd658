// The arc side panels' services: the requests that open them (the View menu,
// "View all Arcs", an arc opened from the Arcs panel). Their pure parts are
// in model/, their screens in view/.

export * from "./sideRequests";
