// How screens read the open project's session.

export { useProjectSession } from "../view/useProjectSession";
