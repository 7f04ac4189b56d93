package com.halcyra.sdk.sdk_inter_layer.interfaces;

public interface RegisterAiHelpAsyncEventListener {
    void onEvent(String jsonData, Object acknowledgement);
}
