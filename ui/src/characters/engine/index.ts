// The Character Engine's services: the requests of the menu and the panel's
// map button. Its pure parts are in model/, its screens in view/.

export * from "./engineRequests";
