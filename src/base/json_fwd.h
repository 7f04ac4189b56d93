/*
 * Forward declarations do for references and return types; using a document needs "base/json.h".
 */
#pragma once

namespace boost::json {
class array;
class object;
class value;
}  // namespace boost::json

namespace Base {

using Json = boost::json::value;
using JsonArray = boost::json::array;
using JsonObject = boost::json::object;

}  // namespace Base
