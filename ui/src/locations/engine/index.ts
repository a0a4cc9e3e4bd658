// The Location Engine's services: the requests of the menu and of the panel.
// Its pure parts are in model/, its screens in view/.

export * from "./engineRequests";
