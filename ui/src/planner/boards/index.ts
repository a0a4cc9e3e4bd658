// The project's boards: the Boards popover's model and the requests that open it.

export * from "./model";
