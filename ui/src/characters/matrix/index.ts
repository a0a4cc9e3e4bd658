// The Motivation Matrix window as the page asks for it.

export { onMatrixRequest, requestMatrixView, takeMatrixView, matrixToolOf, type MatrixWindowView } from "./matrixRequests";
